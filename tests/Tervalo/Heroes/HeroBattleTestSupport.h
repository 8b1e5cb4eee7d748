/*
 * Sets up the formation screen so that a test can drive it without a server. The fixture clears
 * the shared singletons, installs strings and tables, and registers the screen's controller; a
 * test then fills the roster and bag, clicks nodes through the UI message manager and reads the
 * queued requests as short texts. Replies go straight into HeroBattleNet. A sent request holds the
 * common net lock until a reply is delivered or the test calls Unlock, so a test that sends
 * several must release it in between.
 */
#pragma once
// The formation screen's tests share: the shipped screen document with its
// controller in the registry, a roster filled from server records, the string,
// hero and item tables, a bag with restore elixirs and the requests queued.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleData.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroBattleNet.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetHeroFightAndPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetRestoreItemInBattle.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Battle/BattleItemInfoCtrl.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace battletest {

using Log = std::vector<std::string>;

// A screen of the registry that records its showing and hiding.
struct RecordingScreen : Logic {
    // The override does not call the base, so showing this screen only adds to the log and runs
    // none of the base's own showing code.
    explicit RecordingScreen(eAllUIs n) : Logic(n) {}
    void SetVisible(bool b) override { log.push_back(b ? "show" : "hide"); }
    Log log;
};

class BattleFixture : public tourntest::TournFixture {
protected:
    BattleFixture() : fx(WorldOptions()) {}
    // Static because the constructor's initialiser list calls it before the fixture's own members
    // exist.
    static stage::WorldFixture::Options WorldOptions() {
        stage::WorldFixture::Options o;
        o.ui = true;
        o.frameDelta = 0.2;
        return o;
    }
    // These objects are shared by the whole process and would carry heroes, handlers or a selected
    // map from one test into the next. It runs at both ends of a test, so neither an earlier
    // fixture nor this one leaves state behind.
    static void ResetScreens() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        UIMessageManager::SetForwarding(false);
        GameHeroMgr::ResetInstance();
        HeroBattleData::ResetInstance();
        HeroBattleNet::ResetInstance();
        HeroData::ResetInstance();
        CartData::ResetInstance();
        LogicCommon::GetInstance().ClearSpeedFight();
        BigMapData::GetInstance().CurSelWorldMapID(-1);
    }
    void SetUp() override {
        // The base goes first because the host and role used below come from it. The reset follows
        // before anything is installed, since it replaces the logic hub and the HeroBattleNet
        // instance and would wipe a later setup.
        TournFixture::SetUp();
        ResetScreens();
        GameKinds::Register();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        host->RegisterIn(*logic);
        // Each id maps to a short text that tests compare with the host's tips. For instance, a
        // refused restore reply with result 1 shows string 292, read back as "no item".
        Strings({{"9", "steps"},       {"11", "no silver"},      {"51", "formation full"}, {"53", "need hero"},
                 {"151", "main hero"}, {"192", "max 1"},         {"193", "max 2"},         {"194", "max 3"},
                 {"195", "max 4"},     {"196", "max 5"},         {"197", "drag heroes"},   {"215", "{0} joins"},
                 {"265", "on a trip"}, {"282", "data error"},    {"290", "no hero"},       {"292", "no item"},
                 {"300", "no money"},  {"593", "map level"},     {"594", "map quest"},     {"616", "main place"},
                 {"886", "no elixir"}, {"1016", "not exploring"}});
        // Rows 2 and 3 share resource 200 but differ in name and camp, so heroes can be told apart
        // even where their resource is equal. Row 1 is the one AddHero uses for the main hero.
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Main"}, {"m_nCamp", "1"}, {"m_nResID", "100"}},
             {{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_nCamp", "2"}, {"m_nResID", "200"}},
             {{"m_nID", "3"}, {"m_strName", "Bai"}, {"m_nCamp", "0"}, {"m_nResID", "200"}},
             {{"m_nID", "4"}, {"m_strName", "Qiu"}, {"m_nCamp", "3"}, {"m_nResID", "400"}}});
        // All three rows have the same type and child type, so each counts as a restore elixir.
        // Item 7 has no description, unlike 5 and 6.
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "5"}, {"m_strType", "DanYao"}, {"m_strChildType", "Restore"}, {"m_strDesc", "heals"}},
             {{"m_nID", "6"}, {"m_strType", "DanYao"}, {"m_strChildType", "Restore"}, {"m_strDesc", "heals more"}},
             {{"m_nID", "7"}, {"m_strType", "DanYao"}, {"m_strChildType", "Restore"}}});
        CommonXML::Instance().m_dicMaxFightHero = {{1, 3}};
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        root = screendoc::LoadScreen("HeroBattle");
        // A missing document ends this SetUp here, before the controller is initialised or
        // registered.
        ASSERT_NE(root, nullptr);
        screen.InitLogic("HeroBattle");
        // The registry gets the plain address of a fixture member; the fixture keeps ownership.
        logic->registry[eUI_HeroBattle] = &screen;
        HeroBattleNet::Install();
    }
    void TearDown() override {
        // Shared state is dropped while the screen and the world still exist, and before the base
        // takes its own part down.
        ResetScreens();
        TournFixture::TearDown();
    }
    // A hero of the roster from its server record (the main hero has table id 1).
    std::shared_ptr<CHero> AddHero(std::int64_t id, std::int32_t state, std::int32_t pos = 0, bool main = false,
                                   std::int32_t heroID = 2) {
        // The main flag wins over heroID: with main set, the record uses table id 1 whatever the
        // caller passed.
        S_Hero r = rostertest::Record(id, main ? 1 : heroID, state);
        r.nPosIndex = pos;
        r.bMainRole = main;
        // The second argument is eHS_Fight for every hero, idle ones too. The state a test asks
        // for travels in the record.
        return GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }
    // The first id picks the table row and the second identifies this one item. The picker names
    // its cells after the second: AddBagItem(5, 501) gives a cell called "501".
    std::shared_ptr<CCharItem> AddBagItem(std::int32_t itemID, std::int64_t onlyID, std::int32_t count = 1) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = itemID;
        item->nOnlyInt = onlyID;
        item->m_nItemCount = count;
        item->m_nQuality = 1;
        role->GetBag()->AddItem(item);
        return item;
    }
    // The formation requests queued, as "id@pos in|out", and the restore requests as "item>slot".
    Log FormationRequests() {
        Log out;
        // Reading does not empty the queue, so a later call returns the earlier requests as well,
        // in front of the new ones. Taking hero 3 out of position 9 reads "3@9 out".
        for (auto* m : Sent<Msg_C_S_ReqSetHeroFightAndPos>())
            out.push_back(std::to_string(m->m_lOnlyID) + "@" + std::to_string(m->m_nPosIndex) +
                          (m->m_bCancle ? " out" : " in"));
        return out;
    }
    // Item 0 stands for emptying a slot, so "0>1" clears slot 1 and "6>1" puts item 6 there.
    Log RestoreRequests() {
        Log out;
        for (auto* m : Sent<Msg_C_S_ReqSetRestoreItemInBattle>())
            out.push_back(std::to_string(m->m_nItemID) + ">" + std::to_string(m->m_nIndex));
        return out;
    }
    // Stands in for the reply when a test only cares about what was sent.
    static void Unlock() { LogicCommonNet::IsLock(false); }
    // The item a battle item cell draws (0 for none or no controller), and
    // whether its selection mark shows.
    static std::int32_t Drawn(stage::SceneNode* cell) {
        const auto* ctrl = cell ? cell->GetComponent<BattleItemInfoCtrl>() : nullptr;
        return ctrl ? ctrl->GetItemID() : 0;
    }
    // Searches depth first for the mark. A mark found among the direct children decides at once,
    // shown or not, while a branch that yields false lets the search go on to the next sibling. A
    // cell without a mark counts as unmarked.
    static bool Marked(const stage::SceneNode& cell) {
        for (const auto& c : cell.Children()) {
            if (c->Name() == "Sprite_Use") return c->ActiveSelf();
            if (Marked(*c)) return true;
        }
        return false;
    }
    // The names of the picker's cells whose selection mark shows.
    Log MarkedCells() const {
        Log out;
        // Cells come out in the picker's order. Hidden surplus cells are not filtered out, so a
        // mark left on one of them would be listed too.
        for (const auto& c : screen.UseItemCells())
            if (c.cell.Get() && Marked(*c.cell.Get())) out.push_back(c.cell.Get()->Name());
        return out;
    }
    // 0 means that no hero is picked, so test heroes need ids other than 0.
    std::int64_t Picked() const { return screen.m_pMoveHero ? screen.m_pMoveHero->OnlyID() : 0; }
    // Tests count positions from 1 and the screen from 0: Pos(5) asks for index 4.
    stage::SceneNode* Pos(std::int32_t n) { return screen.GetHeroPosObjByIndex(n - 1); }
    // A missing component or node counts as not shown. Only the node's own flag is read, so a
    // button may count as shown while the panel around it is closed.
    bool Shown(const stage::NodeComponent* c) const { return c && c->Node() && c->Node()->ActiveSelf(); }
    bool RemoveShown() const { return Shown(screen.GetUI()->GetButton_RemoveObject()); }
    void Click(stage::SceneNode* node) { UIMessageManager::GetInstance().OnClick(node); }
    void Click(const stage::NodeComponent* c) { Click(c ? c->Node() : nullptr); }
    // A reply as the router hands it over.
    template <class M>
    void Deliver(M& msg) {
        // The handler runs within this call, so its effects can be checked on the next line. The
        // message is taken by non-const reference, which is why tests name each reply before
        // delivering it.
        HeroBattleNet::Instance().ProcessMsg(msg);
    }

    // Members are destroyed in reverse order of declaration: the screen goes first and the world
    // last, so the screen's destructor still runs with the world in place. Keep the world declared
    // ahead of the others.
    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
    stage::SceneNode* root = nullptr;
    HeroBattleLogic screen;
};

}  // namespace battletest
