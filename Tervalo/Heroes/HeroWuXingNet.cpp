/*
 * Sends the comprehension training request and applies the reply to the hero it names. Install
 * hands the single object to the message router, and ProcessMsg passes a reply on to
 * AskOpeHeroWuXing. There a failed result becomes a tip, while a success is checked against the
 * tables, written into the hero and followed by a redraw request. The shared request lock ties the
 * two halves together: sending needs it, and handling the reply gives it back.
 */
#include "Tervalo/Heroes/HeroWuXingNet.h"

#include <array>
#include <memory>

#include "Fight/enumFightingLV1.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Messages/MSG_S_C_AckOpeHeroWuXing.h"
#include "Tervalo/Messages/Msg_C_S_ReqOpeHeroWuXing.h"
#include "Tervalo/Messages/Routes/HeroWuXingNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Each pair is a result code and the id of its tip text; codes 2 and 4 share text 289.
constexpr std::array<resulttips::ResultTip, 5> kWuXingTips{{
    {2, 289},   // eEnumType_NoMaterial
    {4, 289},   // eEnumType_NoMaterial
    {5, 265},   // eEnumType_ExpNoCanOperation
    {17, 290},  // eEnumType_NoFindHero
    {20, 158},  // eEnumType_MaxWuXingDesc
}};

std::unique_ptr<HeroWuXingNet>& WuXingNetHolder() {
    static std::unique_ptr<HeroWuXingNet> holder;
    return holder;
}

}  // namespace

HeroWuXingNet& HeroWuXingNet::Instance() {
    auto& holder = WuXingNetHolder();
    if (!holder) {
        holder = std::make_unique<HeroWuXingNet>();
        // Registered in the branch that makes the object, so the hook is added again only when a
        // reset has led to a new object.
        ResetRegistry::Register(&HeroWuXingNet::ResetInstance);
    }
    return *holder;
}

void HeroWuXingNet::ResetInstance() {
    // The handlers were registered with this object, so they must go before it is destroyed.
    HeroWuXingNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    WuXingNetHolder().reset();
}

void HeroWuXingNet::Install() { HeroWuXingNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

std::int32_t HeroWuXingNet::ResultTip(std::int32_t nResult) {
    // Code 17 gives 290; 282 is the fallback for a code outside the table, such as 3.
    return resulttips::Lookup(kWuXingTips, nResult, 282);  // eEnumType_DataError_ReLogin
}

bool HeroWuXingNet::ReqOpeHeroWuXing(std::int64_t lOnlyID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqOpeHeroWuXing>();
    // No message means the lock is already held: nothing is sent and the caller gets false.
    if (!msg) return false;
    msg->m_lHeroOnlyID = lOnlyID;
    worldnet::Send(std::move(msg));
    return true;
}

bool HeroWuXingNet::ProcessMsg(MSG_S_C_AckOpeHeroWuXing& msg) {
    AskOpeHeroWuXing(msg);
    return true;
}

void HeroWuXingNet::AskOpeHeroWuXing(const MSG_S_C_AckOpeHeroWuXing& msg) {
    // Declared first so that its destructor runs on every return below, the failure and the early
    // exits included.
    worldnet::LockRelease release;
    if (msg.m_nResult != 0) {
        resulttips::Show(ResultTip(msg.m_nResult));
        return;
    }
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(msg.m_lOnlyID, true);
    const std::shared_ptr<CHero_WuXingTable>& table = CHero_WuXingTable::Instance();
    // Checked before the first write, so a reply with an unknown hero or grade leaves the hero
    // untouched.
    if (!hero || !table || !table->GetHero_WuXingPair(msg.m_nWuXingValue)) return;
    hero->SetBaseAttribute(eFightingLV1_WuXin, msg.m_nWuXingValue);
    // The quality is held to the quality table's rows: one it does not have
    // leaves the hero's own.
    const std::shared_ptr<CQualityTable>& qualities = CQualityTable::Instance();
    if (qualities && qualities->GetQualityPair(msg.m_nQuality)) {
        hero->SetQuality(msg.m_nQuality);
    } else {
        DebugCustom::LogWarning("AckOpeHeroWuXing: quality " + std::to_string(msg.m_nQuality) +
                                " has no row of the quality table; hero " + std::to_string(msg.m_lOnlyID) +
                                " keeps quality " + std::to_string(hero->GetQuality()));
    }
    // Runs after both comprehension and quality are stored, so that the recomputation sees the two
    // together.
    hero->ApplyBaseData(true);
    hero->Update();
    UIUpdate::Instance().NeedUpdateUI(true);
}
