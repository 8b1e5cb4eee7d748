/*
 * Puts a complete fight behind the battle screen for each test and offers short helpers to drive
 * and observe it. SetUp builds from the bottom up: clean singletons, tables, the hub with its
 * battle core, the fight state, then the message box and the screen itself. Tests act through
 * Click or direct calls on the screen, and read the outcome from nodes, tips and queued requests.
 * The order in SetUp matters, because each later step looks up what the earlier ones installed.
 */
#pragma once
// The battle screen's tests share: the shipped screen document with its
// controller found through the screen lookup, the message box screen, the
// hub's battle core, a roster filled from server records, the string, hero
// and item tables, the main role with its bag, the requests queued and the
// floating tips.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Battle/BattleHeroCtrl.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Battle/MainBattleNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroDie.h"
#include "Tervalo/Messages/Msg_C_S_UseFightItem.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CGuideTableFixture.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Tourn/TournTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace mainbattletest {

using Log = std::vector<std::string>;

// The main role, the host with its tips and the Sent lookup are used here but come with the base
// fixture.
class MainBattleFixture : public tourntest::TournFixture {
protected:
    MainBattleFixture() : fx(WorldOptions()) {}
    static stage::WorldFixture::Options WorldOptions() {
        stage::WorldFixture::Options o;
        o.ui = true;
        o.frameDelta = 0.2;
        return o;
    }
    // Runs at both ends of a test, so nothing carries over in either direction. Among other things
    // it drops queued chance draws and a screen size a test has set.
    static void ResetScreens() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        UIMessageManager::SetForwarding(false);
        GameHeroMgr::ResetInstance();
        GameLogicManager::ResetInstance();
        MainBattleNet::ResetInstance();
        GuideData::ResetInstance();
        CGuideTable::ResetStatics();
        stage::ChanceSource::ResetInstance();
        stage::ScreenInfo::ResetInstance();
    }
    // A failing ASSERT in here makes googletest skip the test body, so tests may rely on both
    // documents being loaded. TearDown still runs.
    void SetUp() override {
        TournFixture::SetUp();
        ResetScreens();
        GameKinds::Register();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        host->RegisterIn(*logic);
        // The give-up ends the fight on the real hub.
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
        // The shared state learns of the main role from the player manager.
        GamePlayerMgr::FillMainRoleRow();
        CGuideTable::LoadEnumType();
        // No cell names the fight-speed type: its guide row is filed by hand,
        // for the speed steps up to the third.
        tablefixture::Install<CGuideTable, CGuideTableFixture>({{{"m_nID", "1"}, {"m_nLevel", "3"}}});
        // The fight-speed type gets the table's whole list, here the single row with level 3.
        CGuideTable::Instance()->m_dicGuideEx.Set(eGuide_Type::eType_FightSpeed, CGuideTable::Instance()->m_lst);
        // Tests compare finished texts, so these rows and the expectations belong together: row
        // 1133 with 42 gives "42 s left".
        Strings({{"57", "warning"},        {"79", "no {0} in the bag"}, {"80", "wait {0} s"},
                 {"84", "{0} uses {1}"},   {"179", "no restore item"},  {"204", "give up?"},
                 {"205", "give-up failed"}, {"257", "we got "},           {"258", "they got "},
                 {"590", "opens at {0}"},  {"1133", "{0} s left"}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Main"}, {"m_nResID", "100"}},
             {{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_nResID", "200"}},
             {{"m_nID", "3"}, {"m_strName", "Bai"}, {"m_nResID", "200"}}});
        // Item 5 is the restore item without a status, item 6 has a status for the own side and
        // item 7 one for the target. Tests choose items by this difference.
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "5"}, {"m_strName", "Elixir"}, {"m_strType", "DanYao"}, {"m_strChildType", "Restore"}},
             {{"m_nID", "6"}, {"m_strName", "Rage"}, {"m_strType", "DanYao"}, {"m_nAddMeStatus", "11"}},
             {{"m_nID", "7"}, {"m_strName", "Poison"}, {"m_strType", "DanYao"}, {"m_nAddTargetStatus", "12"}}});
        // The hub's registry and battle core, before the screen's document,
        // so only the screen under test binds its buttons.
        GameLogicManager::GetInstance().InitAllLogicsData();
        // The screens find the test's controllers, as before the hub's set-up.
        logictest::Install(logic);
        GameMain::GetInstance().SetGameState(GameMain::eFight);
        // Opens all five cards; a test that needs locked ones lowers this before refreshing the
        // screen.
        SetMaxBattleHero(5);
        box = std::make_unique<MessageBoxLogic>();
        ASSERT_NE(screendoc::LoadScreen("MessageBox"), nullptr);
        box->InitLogic("MessageBox");
        // The registry gets a plain pointer here and for the screen below, while the fixture keeps
        // ownership. ResetScreens therefore runs in TearDown, before the members are destroyed.
        logic->registry[eUI_MessageBox] = box.get();
        root = screendoc::LoadScreen("MainBattle");
        ASSERT_NE(root, nullptr);
        screen.InitLogic("MainBattle");
        logic->registry[eUI_MainBattle] = &screen;
        MainBattleNet::Install();
    }
    void TearDown() override {
        ResetScreens();
        TournFixture::TearDown();
    }
    void SetMaxBattleHero(int n) { role->SetCharAttr(eCharAttr_HeroMaxCount, mainrole_slot::WithFloat(0, static_cast<float>(n))); }
    // A main hero gets hero id 1 whatever heroID says. The position is id % 9 + 1, so 41 stands at
    // 6 and 42 at 7; ids nine apart would share a place.
    std::shared_ptr<CHero> AddHero(std::int64_t id, std::int32_t state, std::int32_t heroID = 2, bool main = false) {
        S_Hero r = rostertest::Record(id, main ? 1 : heroID, state);
        r.nPosIndex = static_cast<std::int32_t>(id % 9) + 1;
        r.bMainRole = main;
        return GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }
    std::shared_ptr<CCharItem> AddBagItem(std::int32_t itemID, std::int64_t onlyID, std::int32_t count = 1) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = itemID;
        item->nOnlyInt = onlyID;
        item->m_nItemCount = count;
        item->m_nQuality = 1;
        role->GetBag()->AddItem(item);
        return item;
    }
    // Dereferences without a check, so it is valid only while a fight is running.
    static Fight& TheFight() { return *GameLogicManager::GetInstance().RunningFight(); }
    MainBattleUI& UI() { return *screen.CurUI(); }
    // Looks at the node's own flag and not at its parents'. A null component counts as hidden, so
    // a negative check also passes when the node does not exist.
    static bool Shown(const stage::NodeComponent* c) { return c && c->Node() && c->Node()->ActiveSelf(); }
    static bool Shown(const stage::SceneNode* n) { return n && n->ActiveSelf(); }
    logiccommontest::ShownTips& Tips() { return host->tips; }
    std::vector<std::int64_t> DiedRequests() {
        std::vector<std::int64_t> out;
        for (auto* m : Sent<Msg_C_S_ReqHeroDie>()) out.push_back(m->lOnlyID);
        return out;
    }
    // Gives slot indices, not item ids, in the order the requests were queued.
    std::vector<std::int32_t> UseRequests() {
        std::vector<std::int32_t> out;
        for (auto* m : Sent<Msg_C_S_UseFightItem>()) out.push_back(m->nIndex);
        return out;
    }
    // Sends the click through the message manager, so it reaches the handler bound by the screen
    // instead of calling it directly.
    void Click(const stage::NodeComponent* c) { UIMessageManager::GetInstance().OnClick(c ? c->Node() : nullptr); }

    // Declared first and so destroyed last, after the screen and the message box.
    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
    std::unique_ptr<MessageBoxLogic> box;
    stage::SceneNode* root = nullptr;
    MainBattleLogic screen;
};

}  // namespace mainbattletest
