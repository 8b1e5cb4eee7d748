// The skill secrets: the held stacks of the item block's secret pack, the
// server's stack totals turned into gains with their tip, and the fitting
// record of every held secret in the other-data block.

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Stage/runtime/Narrowing.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/Records/S_SkillSecret.h"
#include "Tervalo/PlayerData/CSkillSecretPack.h"

// The pack is a member of the item block, so the pointer is good only as long as that block is.
// Without an item block it is null, and the methods here that use the pack test for that.
CSkillSecretPack* CMainRole::GetSkillSecretBag() const {
    ItemDataInfo* items = Items();
    return items ? &items->m_cSkillSecretBag : nullptr;
}

CSkillSecret* CMainRole::GetSkillSecretByID(std::int32_t nSecretID) const {
    CSkillSecretPack* pack = GetSkillSecretBag();
    return pack ? pack->GetSkillSecretByID(nSecretID) : nullptr;
}

// An id of 0 or less answers 0 without a lookup, and so does a secret that is not held.
std::int32_t CMainRole::GetSkillSecretCountByID(std::int32_t nSecretID) const {
    if (nSecretID <= 0) return 0;
    const CSkillSecret* secret = GetSkillSecretByID(nSecretID);
    return secret ? secret->GetCount() : 0;
}

std::vector<CSkillSecret*> CMainRole::GetSkillSecretList() const {
    std::vector<CSkillSecret*> list;
    CSkillSecretPack* pack = GetSkillSecretBag();
    if (pack == nullptr) return list;
    std::vector<std::int32_t> ids;
    // The ids are gathered first, so the walk over the map is over before the pack is asked for
    // its stacks. The list holds the pack's own pointers, not copies.
    for (const auto& entry : pack->m_dicPackItem) ids.push_back(entry.first);
    for (std::int32_t id : ids) list.push_back(pack->GetSkillSecretByID(id));
    return list;
}

std::vector<CSkillSecret*> CMainRole::GetSecretListByType(eSkillSecret_SkillType eType) const {
    CSkillSecretPack* pack = GetSkillSecretBag();
    return pack ? pack->GetItemListByType(eType) : std::vector<CSkillSecret*>{};
}

// The server sends the total of a stack, not what was gained. With 3 held and a total of 5, the
// gain is 2, and 2 is what the pack adds. A secret not held yet gains its whole count.
void CMainRole::AddServerSkillSecret(const S_SkillSecret* pData, bool bShowTips) {
    if (pData == nullptr) return;
    CSkillSecret secret;
    secret.SetServerData(pData);
    std::int32_t nGain = secret.GetCount();
    if (const CSkillSecret* held = GetSkillSecretByID(secret.GetSkillSecretID())) {
        // The pack adds counts, so the difference brings the stack to the total.
        nGain = secret.GetCount() - held->GetCount();
        secret.SetCount(nGain);
    }
    AddSkillSecret(&secret, nGain, bShowTips);
}

void CMainRole::AddSkillSecret(const CSkillSecret* pSecret, std::int32_t nGain, bool bShowTips) {
    CSkillSecretPack* pack = GetSkillSecretBag();
    // A gain of 0 ends here, so a repeated total from the server shows no tip and touches neither
    // the pack nor the fitting records.
    if (pSecret == nullptr || nGain == 0 || pack == nullptr) return;
    // The tip depends on the pack answering 0, but the fitting record below is asked for whatever
    // the pack answers.
    if (pack->AddSkillSecret(pSecret) == 0) ItemLogicCommon::ShowGetSecret(pSecret->GetSkillSecretID(), nGain, bShowTips);
    AddSecret(pSecret->GetSkillSecretID());
}

// True only when a new record was made. An existing record is left alone, so gaining more of a
// secret does not reset its level or active state.
bool CMainRole::AddSecret(std::int32_t nSecretID) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr || nSecretID <= 0 || other->GetSecretActiveInfo(nSecretID) != nullptr) return false;
    auto record = std::make_shared<CSecretActiveInfo>();
    record->SetSecretID(nSecretID);
    other->SetSecretActiveInfo(std::move(record));
    return true;
}

// Only the stack is removed here; the fitting record in the other-data block is not touched.
void CMainRole::RemoveSecret(std::int32_t nSecretID) {
    if (CSkillSecretPack* pack = GetSkillSecretBag()) pack->RemoveSecret(nSecretID);
}

// Goes straight to the pack: unlike AddSkillSecret it shows no tip and makes no fitting record.
void CMainRole::UpdateSecret(std::int32_t nSecretID, std::int32_t nCount) {
    if (CSkillSecretPack* pack = GetSkillSecretBag()) pack->UpdateSkillSecret(nSecretID, nCount);
}

CSecretActiveInfo* CMainRole::GetSecretActiveInfo(std::int32_t nSecretID) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other ? other->GetSecretActiveInfo(nSecretID) : nullptr;
}

const stage::OrderedMap<std::int32_t, std::shared_ptr<CSecretActiveInfo>>* CMainRole::GetAllSecretActiveInfo() const {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other ? &other->GetAllSecretActiveInfo() : nullptr;
}

// Unlike AddSecret, this does not look for an existing record first; the block is handed a new one
// built from the server's data.
void CMainRole::SetSecretActiveInfo(const S_SecretActiveInfo* pData) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr || pData == nullptr) return;
    auto record = std::make_shared<CSecretActiveInfo>();
    record->SetServerData(pData);
    other->SetSecretActiveInfo(std::move(record));
}

// The outputs are written only as far as the search gets, so the caller sets both beforehand. A
// fitted secret 7 whose record is not active gives the id 7 and leaves the level as it was.
void CMainRole::GetSelSecretActiveInfo(const CHero* pHero, std::int32_t nSelType, std::int32_t& nSecretID,
                                       std::int32_t& nLevel) const {
    if (pHero == nullptr) return;
    const std::int32_t nSkillID = stage::LowI32(pHero->GetSelSkill(nSelType));
    if (nSkillID < 1) return;
    // The secret fitted to a skill the hero holds; nothing when it does not.
    const CCharSkill* skill = pHero->GetSkillByID(nSkillID);
    if (skill == nullptr) return;
    // Written before the test, so a skill with no secret fitted still overwrites the caller's id.
    nSecretID = skill->GetSecretID();
    if (nSecretID < 1) return;
    if (const CSecretActiveInfo* info = GetSecretActiveInfo(nSecretID); info && info->GetActive()) {
        nLevel = info->GetLevel();
    }
}
