/*
 * Sends the request to level up a hero with an item and applies the reply to the roster's hero. A
 * reply enters at ProcessMsg and goes to AckHeroQuickLvUp, which either shows an error tip or
 * hands the new level and experience to HeroQuickLvUpData and then builds the gain tip. Replies
 * arrive only after Install has registered the handlers. Both singletons are built on first use
 * and enter their reset in ResetRegistry at that moment.
 */
#include "Tervalo/Heroes/HeroQuickLvUpNet.h"

#include <array>
#include <memory>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckAddHeroExp.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroQuickLvUp.h"
#include "Tervalo/Messages/Routes/HeroQuickLvUpNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Result code first, then the tip's text ID. Codes 1, 3 and 6 share text 292; ResultTip supplies
// 282 for codes without a row.
constexpr std::array<resulttips::ResultTip, 6> kQuickLvUpTips{{
    {1, 292},  // eEnumType_NoItem
    {3, 292},
    {6, 292},
    {5, 265},  // eEnumType_ExpNoCanOperation
    {8, 160},  // eEnumType_HeroLevelUpMax
    {9, 214},  // eEnumType_HeroQuickLvUpMax
}};

std::unique_ptr<HeroQuickLvUpData>& QuickLvUpDataHolder() {
    static std::unique_ptr<HeroQuickLvUpData> holder;
    return holder;
}

std::unique_ptr<HeroQuickLvUpNet>& QuickLvUpNetHolder() {
    static std::unique_ptr<HeroQuickLvUpNet> holder;
    return holder;
}

}  // namespace

// A reset empties the holder, so the next call builds and registers anew. References taken before
// a reset must not be kept.
HeroQuickLvUpData& HeroQuickLvUpData::GetInstance() {
    auto& holder = QuickLvUpDataHolder();
    if (!holder) {
        holder = std::make_unique<HeroQuickLvUpData>();
        ResetRegistry::Register(&HeroQuickLvUpData::ResetInstance);
    }
    return *holder;
}

void HeroQuickLvUpData::ResetInstance() { QuickLvUpDataHolder().reset(); }

bool HeroQuickLvUpData::HeroQuickLvUp(CHero* pHero, std::int32_t nLevel, std::int64_t nExp) {
    if (pHero == nullptr) return false;
    // Read before SetLevel overwrites it, or a rise could never be seen. Going from 10 to 12
    // returns true; staying at 12 with more experience returns false but still redraws the
    // screens.
    const std::int32_t before = pHero->GetLevel();
    pHero->SetLevel(nLevel);
    pHero->SetExp(nExp);
    const bool bRose = nLevel > before;
    if (bRose) {
        GameHeroMgr& roster = GameHeroMgr::Instance();
        roster.UpdateLevelUpHeroData(roster.FindHero(pHero->OnlyID(), false));
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    return bRose;
}

HeroQuickLvUpNet& HeroQuickLvUpNet::Instance() {
    auto& holder = QuickLvUpNetHolder();
    if (!holder) {
        holder = std::make_unique<HeroQuickLvUpNet>();
        ResetRegistry::Register(&HeroQuickLvUpNet::ResetInstance);
    }
    return *holder;
}

void HeroQuickLvUpNet::ResetInstance() {
    // The handlers were registered with this object, so they come off before it is destroyed.
    // Install has to run again before replies are handled.
    HeroQuickLvUpNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    QuickLvUpNetHolder().reset();
}

void HeroQuickLvUpNet::Install() {
    HeroQuickLvUpNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance());
}

std::int32_t HeroQuickLvUpNet::ResultTip(std::int32_t nResult) {
    return resulttips::Lookup(kQuickLvUpTips, nResult, 282);  // eEnumType_DataError_ReLogin
}

std::string HeroQuickLvUpNet::GainTip(const CHero& hero, std::int32_t nGetExp) {
    // Colour entries for qualities start at an offset of 18, so quality 2 takes entry 20.
    const std::string colour = CColor_Configure::Instance().getColorString(hero.GetQuality() + 18);
    std::string name;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The main hero goes by the player's name, escaped so that brackets in it are not read as
    // markup. If that name is empty or there is no role, the table name is used; without a row the
    // name stays empty.
    if (hero.IsMainHero() && role && !role->Name().empty()) {
        name = stage::Markup::Escape(role->Name());
    } else if (const CHeroPair* row = hero_rows::HeroRow(hero.ID())) {
        name = row->GetHeroName();
    }
    return colour + name + "[-]" + LogicCommon::TableFormat(eEnumType_AddExpInfo, nGetExp);
}

bool HeroQuickLvUpNet::ReqHeroQuickLvUp(std::int64_t lHeroOnlyID, std::int32_t nItemID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqHeroQuickLvUp>();
    // False means no message was obtained and nothing was sent. True means only that the request
    // went out; its outcome comes with the reply.
    if (!msg) return false;
    msg->m_lHeroOnlyID = lHeroOnlyID;
    msg->m_nItemID = nItemID;
    worldnet::Send(std::move(msg));
    return true;
}

// Returns true even for a failed result, as the failure is dealt with by a tip.
bool HeroQuickLvUpNet::ProcessMsg(MSG_S_C_AckAddHeroExp& msg) {
    AckHeroQuickLvUp(msg);
    return true;
}

void HeroQuickLvUpNet::AckHeroQuickLvUp(const MSG_S_C_AckAddHeroExp& msg) {
    // Declared ahead of every return, so failed replies and unknown heroes release the request
    // lock too.
    worldnet::LockRelease release;
    if (msg.m_nResult != 0) {
        resulttips::Show(ResultTip(msg.m_nResult));
        return;
    }
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(msg.m_lHeroOnlyID, true);
    if (!hero) return;
    // The reply holds the new totals, which replace the old values rather than add to them;
    // m_nGetExp serves only the tip. The hero is updated even when no tip is wanted.
    HeroQuickLvUpData::GetInstance().HeroQuickLvUp(hero.get(), msg.m_nLevel, msg.m_nExp);
    if (!msg.m_bShowTips) return;
    const std::string tip = GainTip(*hero, msg.m_nGetExp);
    LogicCommon::ShowTips(tip);
}
