/*
 * Serves the account questions from one CharInfo that this object owns, plus a map of times held
 * in memory. Install registers the same object under both hosts, so what is written through one is
 * read through the other. CreateLocalPlayer_NotEnter has to come before Init, the setters and the
 * exit save, which do nothing without a CharInfo. Until then, and again after DropMainRole, the
 * base-block getters answer 0, false or an empty string.
 */
#include "app/tervalo/AccountOnlyRole.h"

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"

AccountOnlyRole::AccountOnlyRole() = default;

// Defined here, where CharInfo is complete: the header only declares it, and the unique_ptr needs
// the full type to delete it.
AccountOnlyRole::~AccountOnlyRole() = default;

std::shared_ptr<AccountOnlyRole> AccountOnlyRole::Install() {
    auto role = std::make_shared<AccountOnlyRole>();
    AccountRoleHost::SetHost(role);
    HostSlot<CharInfoHost>::Set(role);
    return role;
}

namespace {
// Null both without a CharInfo and when the CharInfo has no base block, so callers need one test
// for the two cases.
const BaseDataInfo* Base(const std::unique_ptr<CharInfo>& info) { return info ? info->m_baseinfo : nullptr; }
BaseDataInfo* MutableBase(const std::unique_ptr<CharInfo>& info) { return info ? info->m_baseinfo : nullptr; }
}  // namespace

std::int32_t AccountOnlyRole::Young() { return Base(m_info) ? Base(m_info)->m_nYoung : 0; }
std::int64_t AccountOnlyRole::OnlyID() { return Base(m_info) ? Base(m_info)->GetOnlyID() : 0; }
std::string AccountOnlyRole::AccountName() { return Base(m_info) ? Base(m_info)->m_strAccountName : std::string(); }
std::string AccountOnlyRole::Password() { return Base(m_info) ? Base(m_info)->m_strPassword : std::string(); }
std::string AccountOnlyRole::Name() { return Base(m_info) ? Base(m_info)->m_strCharName : std::string(); }
bool AccountOnlyRole::IsBindAccount() { return Base(m_info) && Base(m_info)->m_nBindAccount > 0; }
bool AccountOnlyRole::IsFirstGame() { return Base(m_info) && Base(m_info)->m_bFirstGame; }

void AccountOnlyRole::SetName(const std::string& strName) {
    if (BaseDataInfo* base = MutableBase(m_info)) base->m_strCharName = strName;
}

void AccountOnlyRole::SetSex(std::int32_t nSex) {
    if (BaseDataInfo* base = MutableBase(m_info)) base->m_nSex = nSex;
}

void AccountOnlyRole::SetAccountName(const std::string& strAccount) {
    if (BaseDataInfo* base = MutableBase(m_info)) base->m_strAccountName = strAccount;
}

std::int64_t AccountOnlyRole::GetTime(std::int32_t eType) {
    auto it = m_times.find(eType);
    return it == m_times.end() ? 0 : it->second;
}

// The send flag is ignored, and SendExitMsg does not write these times.
void AccountOnlyRole::SetTime(std::int32_t eType, std::int64_t lValue, bool) { m_times[eType] = lValue; }

// A second call keeps the existing CharInfo and its data.
void AccountOnlyRole::CreateLocalPlayer_NotEnter() {
    if (!m_info) m_info = std::make_unique<CharInfo>();
}

// A failed read is only logged; the CharInfo stays in place.
void AccountOnlyRole::Init() {
    if (m_info && !RWCharData::Instance().ReadCharData(*m_info))
        DebugCustom::LogError("AccountOnlyRole: the local save was not read");
}

// Empties the object in place, so HasMainRole stays true and pointers from GetCharInfo stay valid;
// DropMainRole ends both.
void AccountOnlyRole::ClearCharInfo() {
    if (m_info) m_info->Clear();
}

void AccountOnlyRole::ClearCharData(bool) { ClearCharInfo(); }

void AccountOnlyRole::DropMainRole() { m_info.reset(); }

void AccountOnlyRole::EnterMainCity(bool bFirst, bool bDirect) {
    if (bFirst && bDirect) m_bEnteredWorld = true;
    DebugCustom::Log("AccountOnlyRole: EnterMainCity");
}

void AccountOnlyRole::SendExitMsg() {
    // Only a complete login's data is saved, as the main role's save does.
    if (m_info && LoginNet::GetInstance().m_bDataLoaded) RWCharData::Instance().WriteCharData(*m_info, false);
}
