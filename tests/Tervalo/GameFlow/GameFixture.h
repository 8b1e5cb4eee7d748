#pragma once
// The real game for a test, as the running client has it: the composition
// of the start-up (ComposedGameTest: the module registration, the game's
// answers, a loopback socket layer), the table fixtures the test names, a
// main role built with its heroes, items and maps, and the shipped screens
// under the logic hub, shown by name the way the HUD switches to them. No
// doubles: what a test checks is the owners' state, the outgoing queue and
// the shown screen. Everything goes back through the one reset
// (ResetRegistry::ResetAll) when the test ends.
//
//   class TravelTest : public gamekit::GameFixture {};
//   TEST_F(TravelTest, ...) {
//       Table<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "101"}, {"m_strMapName", "Town"}}});
//       const auto role = MainRole("Hero").Hero(7).Item(6001, 88).Map(101).OnMap(1).Role();
//       StartScreens({"GameMain", "WorldMap"});
//       Logic* map = Show("WorldMap");      // null, with the reason logged as a failure
//       Click(map, "Button_PeachMap");      // the widget's click, as the router delivers it
//   }
//
// Tables first, then the role, then the screens: the screens' logics read
// the tables and the role when the hub makes them (StartScreens).

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ComposedGameTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace gamekit {

// The screen named "WorldMap" or "eUI_WorldMap" (any case); eUI_None for none.
inline eAllUIs ScreenOfName(std::string_view name) {
    for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
        const std::string enumerator = AllUIsName(n);
        if (stage::EqualsIgnoreCaseAscii(name, enumerator) ||
            stage::EqualsIgnoreCaseAscii(name, std::string_view(enumerator).substr(4)))
            return static_cast<eAllUIs>(n);
    }
    return eUI_None;
}

// The main role as the server's data blocks make it, past its first game.
class RoleBuilder {
public:
    explicit RoleBuilder(std::shared_ptr<CMainRole> role) : m_role(std::move(role)) {}

    // A hero of the roster, added as the server's hero replies add it.
    RoleBuilder& Hero(const S_Hero& record) {
        GameHeroMgr::Instance().AddHero(&record, record.bState);
        return *this;
    }
    RoleBuilder& Hero(std::int64_t onlyID, std::int32_t heroID = 2, std::int32_t state = eHS_Normal) {
        return Hero(rostertest::Record(onlyID, heroID, state));
    }
    // An item in the bag (or in the bag of that type).
    RoleBuilder& Item(std::int32_t itemID, std::int64_t onlyID, std::int32_t count = 1, std::int32_t bag = eType_Pack) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = itemID;
        item->nOnlyInt = onlyID;
        item->m_nItemCount = count;
        item->m_nQuality = 1;
        if (m_role) m_role->GetBagByType(bag)->AddItem(item);
        return *this;
    }
    // A map the role has unlocked, its first full exploration done or not.
    RoleBuilder& Map(std::int32_t mapID, bool explored = true) {
        auto record = std::make_shared<CMapInfo>();
        record->UnLock(true);
        record->bDoneFirstFullExplore(explored);
        if (m_role) m_role->GetCharInfo().m_waroffoginfo->m_MapData.Set(mapID, record);
        return *this;
    }
    // The map the game stands on.
    RoleBuilder& OnMap(std::int32_t mapID) {
        GameState::GetInstance().SetCurMapID(mapID);
        return *this;
    }
    const std::shared_ptr<CMainRole>& Role() const { return m_role; }

private:
    std::shared_ptr<CMainRole> m_role;
};

class GameFixture : public composedtest::ComposedGameTest {
protected:
    void SetUp() override {
        ComposedGameTest::SetUp();
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
    }

    // The table of that kind, from fixture rows.
    template <class T, class F>
    static void Table(const std::vector<tablefixture::Cells>& rows) {
        tablefixture::Install<T, F>(rows);
    }

    RoleBuilder MainRole(const std::string& name = "Hero", std::int32_t sex = 1) {
        RoleBuilder builder(Role(name, sex));
        EXPECT_NE(builder.Role(), nullptr) << "no main role made";
        return builder;
    }

    // The shipped screens, instantiated, with the hub's logics made over
    // them and the game in its playing state. Screens not named find no
    // root (quietly: the hub logs each one).
    void StartScreens(std::initializer_list<const char*> screens) {
        for (const char* screen : screens) ASSERT_NE(screendoc::LoadScreen(screen), nullptr) << screen;
        stage::LogCapture quiet;
        GameLogicManager::GetInstance().InitAllLogicsData();
        GameMain::GetInstance().SetGameState(GameMain::eGame);
    }

    // The screen's logic, or null when the hub has none of that name.
    static Logic* Screen(std::string_view name) {
        const eAllUIs ui = ScreenOfName(name);
        return ui == eUI_None ? nullptr : GameLogicManager::GetInstance().FindLogicModule(ui);
    }

    // The screen shown as the HUD's buttons show one: the HUD shown, then
    // the hub's switch from it. Null (and a failure) when it is not shown.
    static Logic* Show(std::string_view name) {
        AllUIDefines* registry = GameLogicManager::GetInstance().UILogic();
        Logic* hud = Screen("GameMain");
        const eAllUIs ui = ScreenOfName(name);
        if (registry == nullptr || hud == nullptr || ui == eUI_None) {
            ADD_FAILURE() << "no screen " << name << " or no HUD: StartScreens names both";
            return nullptr;
        }
        if (ui == eUI_GameMain) {
            hud->SetVisible(true);
            return hud;
        }
        hud->SetVisible(true);
        Logic* screen = Screen(name);
        if (!registry->ChangeTo(eUI_GameMain, ui) || screen == nullptr || !screen->IsShow()) {
            ADD_FAILURE() << "the hub did not show " << name;
            return nullptr;
        }
        return screen;
    }

    // A click on the screen's widget at that path under its root, as the
    // pointer router delivers it.
    static void Click(Logic* screen, const std::string& path) {
        stage::SceneNode* node = screen != nullptr && screen->GetRootObj() != nullptr
                                     ? screen->GetRootObj()->FindChild(path)
                                     : nullptr;
        ASSERT_NE(node, nullptr) << path;
        UIMessageManager::GetInstance().OnClick(node);
    }
};

}  // namespace gamekit
