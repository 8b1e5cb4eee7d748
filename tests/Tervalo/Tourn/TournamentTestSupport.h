/*
 * Builds the world the tournament screen's tests run in: a UI scene, a registry of screens, a
 * string table and a fixed daily timetable. A test moves the clock with At, gives the player a
 * record with Player, or does both through Enter, then clicks widgets and reads back what was
 * shown or queued. Take and Tips hand over logs gathered since they were last read, so set-up
 * steps end by dropping them. Singletons are put back both before and after a test, because the
 * screens and the requests share them.
 */
#pragma once
// The tournament screen's tests' world: the screen and the message box on
// their shipped documents, the daily counters by number, the tournament
// fight the battle set-up was given, the tournament configuration
// of a day (Join from 20:00 to 12:00, Ready to 13:00, Start to 14:00) and
// the requests sent.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournData.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournOpe.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournFightData.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Tourn/TournHeroPosLogic.h"
#include "Tervalo/Tourn/TournMemberInfoCtrl.h"
#include "Tervalo/Tourn/TournNet.h"
#include "Tervalo/Tourn/TournamentLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/World/CartHistoryInfoCtrl.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace tournscreentest {

using tourntest::Log;

// The daily counters by number.
// The tournament fight the battle set-up was given: its target and the
// player's side of the loaded record; nothing before a target is set.
inline Log TournFight() {
    // The target doubles as the flag: 0 means no fight was set up, and the result is an empty Log.
    // Target 44 with IsBeFight true reads "fight 44 challenged".
    const std::int64_t lTarget = TournData::Instance().TournTargetDBID();
    if (lTarget == 0) return {};
    return {"fight " + std::to_string(lTarget) + (ArenaFightMgr::Instance().IsBeFight() ? " challenged" : " challenger")};
}

class TournamentLogicTest : public tourntest::TournFixture {
protected:
    // fx is declared ahead of box and screen, so the scene exists before they are built and is
    // destroyed after them.
    TournamentLogicTest() : fx(WorldOptions()) {}
    static stage::WorldFixture::Options WorldOptions() {
        stage::WorldFixture::Options o;
        o.ui = true;
        o.frameDelta = 0.25;
        return o;
    }
    // Runs at both ends of a test, so a run that stopped half-way leaves no registered screen or
    // fight state for the next one.
    static void ResetScreens() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        UIMessageManager::SetForwarding(false);
        ArenaFightMgr::ResetInstance();
        GameHeroPhotoMgr::ResetInstance();
        // Drops the table that Consume may have installed; a test that needs prices has to install
        // its own.
        CRefreshConsumeTable::m_instance = nullptr;
    }
    void SetUp() override {
        TournFixture::SetUp();
        // The old hub rows are cleared before the new registry goes in; the other way round, the
        // fresh registration would be wiped.
        ResetScreens();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        host->RegisterIn(*logic);
        Strings({{"10", "no money"}, {"11", "no silver"}, {"57", "warm"}, {"348", "No.{0}"}, {"1134", "d"},
                 {"1159", "help"}, {"1196", "how"}, {"1199", "last top"}, {"1200", "cur top"}, {"1202", "{0} men"},
                 {"1203", "red"}, {"1204", "blue"}, {"1205", "aid {0}"}, {"1206", "{0} wins"}, {"1207", "t1"},
                 {"1208", "t2"}, {"1209", "t3"}, {"1215", "fight in {0}"}, {"1226", "over"}, {"1256", "join in"},
                 {"1257", "start in"}, {"1259", "t9"}, {"1261", "t10"}, {"1262", "t11"}, {"1264", "t13"},
                 {"1265", "t14"}, {"1266", "t15"}, {"1267", "buy for {0}?"}, {"1268", "t17"}});
        // The join phase runs over midnight: from 20:00 to 12:00 the next day, so 9:00 is inside
        // it although 9 is below the start hour. 13:10 falls in the running tournament.
        STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
        cfg.nJoinStartHour = 20;
        cfg.nJoinEndHour = 12;
        cfg.nStartHour = 13;
        cfg.nEndHour = 14;
        cfg.nAidCount = 3;
        cfg.nAidAddAtt = 5;
        cfg.nAidAddDef = 4;
        cfg.nAidAddHP = 10;
        cfg.nChallFreeCnt = 2;
        cfg.nChallAddNeed = 50;
        Load(box, "MessageBox");
        box.SetVisible(false);
        Load(screen, "Tournament");
        screen.SetVisible(false);
        // Requests queued while the screens were loading are dropped, so a test's first Take holds
        // its own requests.
        Take();
    }
    void TearDown() override {
        // The registry holds plain pointers to box and screen, so it is let go while those members
        // are still alive.
        ResetScreens();
        TournFixture::TearDown();
    }
    template <class L>
    void Load(L& logicScreen, const char* name) {
        // ASSERT_NE leaves Load alone, not the test: after a missing document the screen is
        // neither initialised nor registered, and the caller runs on. A null name skips the
        // document and initialises the screen as "none".
        if (name != nullptr) {
            ASSERT_NE(screendoc::LoadScreen(name), nullptr) << name;
        }
        logicScreen.InitLogic(name != nullptr ? name : "none");
        logic->registry[logicScreen.GetLogicType()] = &logicScreen;
    }
    // The server clock at hh:mm:ss on 2026-12-30, and the phase taken from it.
    void At(int h, int m, int s = 0) {
        // No screen is refreshed here; a test whose screen is already open calls Refresh after
        // moving the clock.
        SetNow(stage::DateTime(2026, 12, 30, h, m, s));
        TournData::Instance().CheckTimeType();
    }
    void Player(bool bJoin, std::uint8_t camp = 1) { TournData::Instance().SetMyData(Record(bJoin, camp, {})); }
    // The requests sent since the last call, taken off the queue.
    Log Take() {
        // Operation 2 on target 9002 gives "337 2 9002", and with target 0 just "337 2". Messages
        // of other types are cleared without leaving an entry.
        Log out;
        auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            MsgBase* m = queue.Get(i).get();
            if (auto* d = dynamic_cast<Msg_C_S_ReqTournData*>(m)) out.push_back(d->bJoin ? "336 join" : "336");
            if (auto* o = dynamic_cast<Msg_C_S_ReqTournOpe*>(m))
                out.push_back("337 " + std::to_string(o->nOpeType) + (o->nTargetDBID ? " " + std::to_string(o->nTargetDBID) : ""));
        }
        queue.Clear();
        return out;
    }
    Log Tips() {
        Log out = host->Take();
        return out;
    }
    const TournamentUI& V() { return *screen.GetTournamentUI(); }
    // A missing widget counts as hidden, so a test that expects something hidden also passes when
    // the document lacks it.
    static bool Shown(const stage::NodeComponent* w) { return w != nullptr && w->Node()->ActiveSelf(); }
    static bool Shown(const stage::SceneNode* n) { return n != nullptr && n->ActiveSelf(); }
    static std::string Text(const stage::TextLabel* l) { return l != nullptr ? l->Text() : "<none>"; }
    // Goes through the message manager as a real click does, so the handler's registration is
    // tested too. The widget must not be null.
    static void Click(const stage::NodeComponent* w) { UIMessageManager::GetInstance().OnClick(w->Node()); }
    static std::vector<STournMemberInfo> Team(int n, std::uint8_t camp) {
        std::vector<STournMemberInfo> out;
        // Team(3, 1) makes members 100, 101 and 102 with second arguments 1000, 999 and 998, so
        // the order of a list can be told from its entries.
        for (int i = 0; i < n; ++i) out.push_back(Member(100 + i, 1000 - i, camp));
        return out;
    }
    void Consume(const std::vector<std::pair<int, int>>& silverMoney) {
        // The cells are views: their texts live until the table is installed.
        std::vector<std::array<std::string, 3>> texts;
        for (std::size_t i = 0; i < silverMoney.size(); ++i)
            texts.push_back({std::to_string(i), std::to_string(silverMoney[i].first),
                             std::to_string(silverMoney[i].second)});
        // The rows are built in a second loop, once texts has stopped growing: a reallocation
        // would move the strings and leave the views pointing at freed memory.
        std::vector<tablefixture::Cells> rows;
        for (const auto& t : texts)
            rows.push_back({{"m_nid", t[0]}, {"m_nTournAidSilver", t[1]}, {"m_nTournAidMoney", t[2]}});
        tablefixture::Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>(rows);
    }
    // Shown and in the tournament, as after the team reply.
    void Enter(int h, int m) {
        // The phase and the record are in place before the screen opens, and the entered flag is
        // set on the open screen. What this queued is then dropped.
        At(h, m);
        Player(true);
        screen.SetVisible(true);
        screen.SetEnterTourn(true);
        Take();
        Tips();
    }
    static std::size_t ShownRows(const std::vector<stage::NodeRef>& rows) {
        std::size_t n = 0;
        for (const auto& r : rows) n += Shown(r.Get()) ? 1 : 0;
        return n;
    }
    // The index counts hidden rows as well, unlike ShownRows. A bad index throws from at().
    static TournMemberInfoCtrl& Row(const std::vector<stage::NodeRef>& rows, std::size_t i) {
        return *rows.at(i).Get()->GetComponent<TournMemberInfoCtrl>();
    }

    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
    MessageBoxLogic box;
    TournamentLogic screen;
};

}  // namespace tournscreentest
