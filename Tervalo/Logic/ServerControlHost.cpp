/*
 * Keeps the installed host in one slot, filled by SetHost and read by Host, and gives the base's
 * answers. Switches live in each host object's own array, so another host starts with its own
 * values. Task counts and action logs go straight to their managers and do not depend on which
 * base object is installed.
 */
#include "Tervalo/Logic/ServerControlHost.h"

#include <utility>

#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Verify/VerifyBoxNet.h"
#include "Utilites/Core/HostSlot.h"


ServerControlHost::~ServerControlHost() = default;

void ServerControlHost::SetHost(std::shared_ptr<ServerControlHost> host) { HostSlot<ServerControlHost>::Set(std::move(host)); }

ServerControlHost& ServerControlHost::Host(const char* at) { return HostSlot<ServerControlHost>::Get(at); }

// The checked at() throws for a value such as kCount instead of writing past the array.
void ServerControlHost::SetFlag(Flag flag, bool bOn) { m_flags.at(static_cast<std::size_t>(flag)) = bOn; }

bool ServerControlHost::GetFlag(Flag flag) const { return m_flags.at(static_cast<std::size_t>(flag)); }

std::int32_t ServerControlHost::GetTaskCount(std::int32_t nType) {
    return GameTaskCountMgr::GetInstance().GetTaskCount(nType);
}

void ServerControlHost::SetTaskCountLocal(std::int32_t nType, std::int32_t nCount) {
    GameTaskCountMgr::GetInstance().SetTaskCount(nType, nCount, false);
}

void ServerControlHost::SendActiveLog(std::int32_t nType, std::int32_t nValue1, std::int32_t nValue2,
                                      std::int32_t nValue3, std::int32_t nValue4, std::int32_t nValue5,
                                      std::int32_t nValue6) {
    VerifyBoxNet::Instance().SendActiveLog(nType, nValue1, nValue2, nValue3, nValue4, nValue5, nValue6);
}
