/*
 * Turns hero actions into request messages and queues them. Most methods first claim the single
 * pending operation through TakeOperation, which refuses while the shared request lock is held,
 * and then fill their message inside heronet::Queue. The stored operation kind outlives the call,
 * because the release in the reply handler uses it to pick the button to refresh. A dismissal also
 * leaves its hero id behind, for the answer to be checked against. Install has to run before
 * replies are routed to this object.
 */
#include "Tervalo/Heroes/HeroNet.h"

#include <memory>
#include <utility>

#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddGrowPoint.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddHeroPoint.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeHeroState.h"
#include "Tervalo/Messages/Msg_C_S_ReqCover.h"
#include "Tervalo/Messages/Msg_C_S_ReqCoverEnd.h"
#include "Tervalo/Messages/Msg_C_S_ReqDeleteHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqEventSpeItemMake.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroLock.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroTuPoSpeed.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroUpgrade.h"
#include "Tervalo/Messages/Msg_C_S_ReqLearnJingMai.h"
#include "Tervalo/Messages/Msg_C_S_ReqLevelUpSkill.h"
#include "Tervalo/Messages/Msg_C_S_ReqResetGenius.h"
#include "Tervalo/Messages/Msg_C_S_ReqResetHeroPoint.h"
#include "Tervalo/Messages/Msg_C_S_ReqRestoreInjury.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetHeroCurSkill.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillLvUpStar.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillQualityLvUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryAddXueWei.h"
#include "Tervalo/Messages/Msg_C_S_ReqTrySetCurXueWei.h"
#include "Tervalo/Messages/Msg_C_S_ReqTuPoSkillOver.h"
#include "Tervalo/Messages/Msg_C_S_ReqTuPoSkillStart.h"
#include "Tervalo/Messages/Msg_C_S_Req_CustomSkill.h"
#include "Tervalo/Messages/Routes/HeroNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Utilites/Core/ResetRegistry.h"

namespace heronet {

// A function-local static, so it is built on first use whatever the order of static
// initialisation. It holds a pointer rather than the object, which lets ResetInstance destroy the
// object and Instance make another.
std::unique_ptr<HeroNet>& Holder() {
    static std::unique_ptr<HeroNet> holder;
    return holder;
}

// A new request of M, queued by Queue; false for none.
template <class M, class Fill>
bool Queue(Fill&& fill) {
    // The filler runs only on a message that exists, so the lambdas passed in can write to it
    // without a check. The message is moved into Send and must not be touched afterwards.
    auto msg = worldnet::NewRequest<M>();
    if (!msg) return false;
    fill(*msg);
    worldnet::Send(std::move(msg));
    return true;
}

}  // namespace heronet


// Each newly made object registers ResetInstance again, so one made after a reset is covered too.
HeroNet& HeroNet::Instance() {
    auto& holder = heronet::Holder();
    if (!holder) {
        holder = std::make_unique<HeroNet>();
        ResetRegistry::Register(&HeroNet::ResetInstance);
    }
    return *holder;
}

// The handlers were registered with a reference to the current object, so they leave the router
// before it is destroyed. After a reset, Install has to be called again for replies to be handled.
void HeroNet::ResetInstance() {
    HeroNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    heronet::Holder().reset();
}

void HeroNet::Install() { HeroNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

// Store the operation kind before calling this with true: the button refreshed is the one
// m_eCurOpeType names at that moment. The kind is kept on release, so the same button is reached
// again. Without a detail screen only the lock changes.
void HeroNet::SetOpeTypeLock(bool bLock) {
    LogicCommonNet::IsLock(bLock);
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->RefeshBtn(m_eCurOpeType, bLock);
}

bool HeroNet::TakeOperation(eOpeHeroType eType) { return TakeOperation(eType, true); }

// The lock is tested before the kind is stored. A refused request therefore leaves m_eCurOpeType
// as it was, and the reply still awaited releases the right button. With bTake false the kind is
// stored but the lock stays free, so another request can follow at once.
bool HeroNet::TakeOperation(eOpeHeroType eType, bool bTake) {
    if (LogicCommonNet::IsLock()) return false;
    m_eCurOpeType = eType;
    if (bTake) SetOpeTypeLock(true);
    return true;
}

// Keeps positions: {7, 9} with 4 slots gives {7, 9, 0, 0}, while 12 entries with 10 slots lose the
// last two. An empty list gives all zeros.
std::vector<std::int64_t> HeroNet::FixedSlots(const std::vector<std::int64_t>& list, std::size_t slots) {
    std::vector<std::int64_t> out(slots, 0);
    for (std::size_t i = 0; i < slots && i < list.size(); ++i) out[i] = list[i];
    return out;
}

// Takes no operation, so it goes out even while another request holds the lock.
void HeroNet::ReqHeroLock(std::int64_t lOnlyID) {
    heronet::Queue<Msg_C_S_ReqHeroLock>([&](auto& m) { m.lHeroOnlyID = lOnlyID; });
}

bool HeroNet::ReqDeleteHero(std::int64_t lOnlyID) {
    if (!TakeOperation(eOpe_DeleteHero)) return false;
    const bool bQueued = heronet::Queue<Msg_C_S_ReqDeleteHero>([&](auto& m) { m.m_lHeroOnlyID = lOnlyID; });
    // Remembered only once the message is queued. The answer's handler compares its hero id with
    // this one and refuses to delete any other hero.
    if (bQueued) m_lDeleteHeroOnlyID = lOnlyID;
    return bQueued;
}

// The heroes in lstDelHero are appended to the message's list in the caller's order; they are not
// checked here for duplicates or for lOnlyID itself.
bool HeroNet::ReqHeroUpgrade(std::int64_t lOnlyID, const std::vector<std::int64_t>& lstDelHero) {
    if (!TakeOperation(eOpe_UpgradeHero)) return false;
    return heronet::Queue<Msg_C_S_ReqHeroUpgrade>([&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_lstDelHeroOnlyID.insert(m.m_lstDelHeroOnlyID.end(), lstDelHero.begin(), lstDelHero.end());
    });
}

bool HeroNet::ReqAddHeroPoint(std::int64_t lOnlyID, const std::array<std::int32_t, 9>& vBaseAttr) {
    if (!TakeOperation(eOpe_AddHeroPoint)) return false;
    return heronet::Queue<Msg_C_S_ReqAddHeroPoint>([&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_vBaseAttr = vBaseAttr;
    });
}

bool HeroNet::ReqResetHeroPoint(std::int64_t lOnlyID) {
    if (!TakeOperation(eOpe_ResetHeroPoint)) return false;
    return heronet::Queue<Msg_C_S_ReqResetHeroPoint>([&](auto& m) { m.m_lHeroOnlyID = lOnlyID; });
}

bool HeroNet::ReqTrySetCurXueWei(std::int64_t lOnlyID, std::int32_t nXueWeiID, std::int32_t nJingMaiID) {
    if (!TakeOperation(eOpe_SetCurXueWei)) return false;
    return heronet::Queue<Msg_C_S_ReqTrySetCurXueWei>([&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_nXueWeiID = nXueWeiID;
        m.m_nJingMaiID = nJingMaiID;
    });
}

// A time-out report is still refused while the lock is held, but does not take it: with a free
// lock and bTimeOut true, the kind becomes eOpe_TryAddXueWei and the lock stays free.
bool HeroNet::ReqTryAddCurXueWei(std::int64_t lOnlyID, bool bTimeOut) {
    if (!TakeOperation(eOpe_TryAddXueWei, !bTimeOut)) return false;
    return heronet::Queue<Msg_C_S_ReqTryAddXueWei>([&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_bTimeOut = bTimeOut;
    });
}

bool HeroNet::ReqLevelUpSkill(std::int64_t lOnlyID, std::int64_t nSkillID) {
    if (!TakeOperation(eOpe_LevelUpSkill)) return false;
    return heronet::Queue<Msg_C_S_ReqLevelUpSkill>([&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_nSkillID = nSkillID;
    });
}

// Setting and cancelling share one message, told apart by bCancel, but are stored as two operation
// kinds, so the detail screen is told which of the two is pending.
bool HeroNet::ReqSetHeroCurSkill(std::int64_t lOnlyID, std::int64_t nSkillID, bool bCancel) {
    if (!TakeOperation(bCancel ? eOpe_CancelHeroCurSkill : eOpe_SetHeroCurSkill)) return false;
    return heronet::Queue<Msg_C_S_ReqSetHeroCurSkill>([&](auto& m) {
        m.m_lHeroOnlyID = lOnlyID;
        m.m_nSkillID = nSkillID;
        m.bCancel = bCancel;
    });
}

// Has no kind of its own: eOpe_Max, also the initial value of m_eCurOpeType, is stored while the
// lock is held.
bool HeroNet::ReqChangeHeroState(std::int64_t lOnlyID, std::int32_t eState) {
    if (!TakeOperation(eOpe_Max)) return false;
    return heronet::Queue<Msg_C_S_ReqChangeHeroState>([&](auto& m) {
        m.m_lOnlyID = lOnlyID;
        m.m_eHeroState = eState;
    });
}

bool HeroNet::ReqTuPoSkill(std::int64_t lOnlyID, std::int64_t nSkill, const std::vector<std::int64_t>& lstMatID) {
    if (!TakeOperation(eOpe_TuPo)) return false;
    return heronet::Queue<Msg_C_S_ReqTuPoSkillStart>([&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nSkillID = nSkill;
        m.lstMatID = lstMatID;
    });
}

// Sent without taking the operation, unlike ReqTuPoSkill, which starts the same process.
void HeroNet::ReqTuPoSkillOver(std::int64_t lOnlyID, std::int64_t nSkill) {
    heronet::Queue<Msg_C_S_ReqTuPoSkillOver>([&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nSkillID = nSkill;
    });
}

bool HeroNet::ReqAddGrowUp(std::int64_t lHeroOnlyID, std::int32_t nType, std::int32_t nItemID, bool bGrow) {
    if (!TakeOperation(eOpe_AddGrowPoint)) return false;
    return heronet::Queue<Msg_C_S_ReqAddGrowPoint>([&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nType = nType;
        m.nItemID = nItemID;
        m.bGrow = bGrow;
    });
}

bool HeroNet::ReqResetGenius(std::int64_t lHeroOnlyID, const std::vector<std::int32_t>& lstLockID) {
    if (!TakeOperation(eOpe_ResetGenius)) return false;
    return heronet::Queue<Msg_C_S_ReqResetGenius>([&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.lstLockID = lstLockID;
    });
}

bool HeroNet::ReqCover(std::int64_t lHeroOnlyID, std::int32_t nJingMaiID) {
    if (!TakeOperation(eOpe_Cover)) return false;
    return heronet::Queue<Msg_C_S_ReqCover>([&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nJingMaiID = nJingMaiID;
    });
}

// Shares the kind eOpe_TryAddXueWei with ReqTryAddCurXueWei, and treats the time-out flag the same
// way; ReqCover has its own kind.
bool HeroNet::ReqCoverEnd(std::int64_t lOnlyID, std::int32_t nJingMaiID, bool bTimeOut) {
    if (!TakeOperation(eOpe_TryAddXueWei, !bTimeOut)) return false;
    return heronet::Queue<Msg_C_S_ReqCoverEnd>([&](auto& m) {
        m.lHeroOnlyID = lOnlyID;
        m.nJingMaiID = nJingMaiID;
        m.bTimeOut = bTimeOut;
    });
}

void HeroNet::ReqRestoreInjury(std::int64_t lHeroOnlyID, std::int32_t nItemID) {
    heronet::Queue<Msg_C_S_ReqRestoreInjury>([&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nItemID = nItemID;
    });
}

void HeroNet::ReqLearnJingMai(std::int64_t lHeroOnlyID, std::int32_t nItemID) {
    heronet::Queue<Msg_C_S_ReqLearnJingMai>([&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nItemID = nItemID;
    });
}

void HeroNet::ReqHeroTuPoSpeed(std::int64_t lHeroOnlyID, std::int64_t nSkillID, std::int32_t nItemID) {
    heronet::Queue<Msg_C_S_ReqHeroTuPoSpeed>([&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.nSkillID = nSkillID;
        m.nItemID = nItemID;
    });
}

// Everything is checked before the message is made, so a refusal leaves neither a lock nor a
// half-filled request. Every material is tested, not just the first three: {11, 12, 0} is refused
// because of the 0. The lock is set without storing a kind, so m_eCurOpeType keeps its earlier
// value.
bool HeroNet::ReqStartCustomSkill() {
    const HeroData& data = HeroData::GetInstance();
    const std::vector<std::int64_t>& mats = data.m_lstCustomSkillMat;
    if (mats.size() < kCustomMats) return false;
    std::vector<std::int64_t> copied;
    for (const std::int64_t id : mats) {
        if (id < 1) return false;
        copied.push_back(id);
    }
    auto msg = worldnet::NewRequest<Msg_C_S_Req_CustomSkill>();
    if (!msg) return false;
    // The checked copy is moved into the message; HeroData keeps its own list of materials.
    msg->lMaterialOnlyID = std::move(copied);
    msg->lHeroOnlyID = data.SelOnlyID();
    LogicCommonNet::IsLock(true);
    worldnet::Send(std::move(msg));
    return true;
}

void HeroNet::ReqSkillLvUpStar(std::int64_t lHeroOnlyID, std::int64_t lSkillID,
                               const std::vector<std::int64_t>& lstSkillMat) {
    heronet::Queue<Msg_C_S_ReqSkillLvUpStar>([&](auto& m) {
        m.lHeroOnlyID = lHeroOnlyID;
        m.lSkillID = lSkillID;
        // The message gets exactly kStarMats entries, with 0 in the places the caller left out.
        m.lstSkillMat = FixedSlots(lstSkillMat, kStarMats);
    });
}

// The lock is set only after the message was queued, so a request that could not be made leaves it
// alone.
void HeroNet::ReqSkillQualityLvUp(const std::vector<std::int64_t>& lstSkillMat) {
    if (heronet::Queue<Msg_C_S_ReqSkillQualityLvUp>([&](auto& m) { m.lstSkillMat = FixedSlots(lstSkillMat, kQualityMats); }))
        LogicCommonNet::IsLock(true);
}

bool HeroNet::ReqEventSpeItemMake(std::int32_t nMakeItemID, const std::vector<std::int64_t>& lstItemOnlyID) {
    // Tests the lock directly instead of through TakeOperation, so the stored operation kind is
    // not overwritten.
    if (nMakeItemID < 1 || lstItemOnlyID.empty() || LogicCommonNet::IsLock()) return false;
    const bool sent = heronet::Queue<Msg_C_S_ReqEventSpeItemMake>([&](auto& m) {
        m.nMakeItemID = nMakeItemID;
        m.lstItemOnlyID = FixedSlots(lstItemOnlyID, kQualityMats);
    });
    if (sent) LogicCommonNet::IsLock(true);
    return sent;
}
