// The server-selection screen on its shipped document: cells built, reused,
// named and destroyed; the pending choice; OK and Close in login and in
// settings mode.

#include <gtest/gtest.h>

#include <string>

#include "Stage/input/AppInfo.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerItemCtrl.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

// The name is built from the number, so server 7 appears as "S7". The addresses are the same for
// every entry because these tests look at the cells and the choice.
std::string Server(int id, int isNew) {
    return "<server area=\"1\" id=\"" + std::to_string(id) + "\" name=\"S" + std::to_string(id) +
           "\" ip=\"h\" port=\"1\" Backip=\"h\" Backport=\"1\" ip1=\"\" port1=\"0\" ver=\"0\" new=\"" +
           std::to_string(isNew) + "\" defsel=\"0\"/>";
}

// Opens the real screen document over a small server list and clicks its cells and buttons. Three
// numbers matter: the current selection, the pending choice that a click on a cell changes, and,
// in settings mode, the server the login screen remembers. A click touches the pending one; OK,
// and in settings mode the confirmation after it, carries it over to the selection.
class SelectServerScreenTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ServerListXML::ResetInstance();
        JasonMsgRouter::ResetInstance();
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
        Load(screen, "SelectServer");
        // The registry starts every screen hidden.
        screen.SetVisible(false);
    }
    void TearDown() override {
        ServerListXML::ResetInstance();
        PopupFixture::TearDown();
    }
    // Replaces the whole list but not the cells: they follow at the next ShowServerList or
    // Refresh.
    static void List(const std::string& body) {
        ServerListXML::ResetInstance();
        ServerListXML::Instance().LoadXML(stage::NullableString("<L>" + body + "</L>"));
    }
    // Also false when the cell or its sprite is missing, so a false result does not prove that the
    // cell exists.
    bool Selected(int id) const {
        auto it = screen.Cells().find(id);
        if (it == screen.Cells().end() || !it->second) return false;
        auto* cell = it->second->GetComponent<ServerItemCtrl>();
        auto* sprite = cell ? cell->m_Sprite_Select.Get() : nullptr;
        return sprite != nullptr && sprite->Node()->ActiveSelf();
    }
    // Null stands for a number without an entry and also for an entry whose node is gone.
    stage::SceneNode* Cell(int id) const {
        auto it = screen.Cells().find(id);
        return it == screen.Cells().end() ? nullptr : it->second.Get();
    }

    SelectServerLogic screen;
};

TEST_F(SelectServerScreenTest, RefreshReusesNamesAndDestroysCells) {
    List(Server(2, 1) + Server(7, 0));
    screen.SetSelectServerID(7);
    screen.ShowServerList(true, false);
    ASSERT_EQ(screen.Cells().size(), 2u);
    // The address is kept to prove identity: after the refresh server 7 must have the same node
    // and not an equal new one.
    stage::SceneNode* kept = Cell(7);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Name(), "7");
    EXPECT_EQ(Text("SelectServer/Grid_Serverlist/7/Label_ServerName"), "S7");
    EXPECT_TRUE(Shown("SelectServer/Grid_Serverlist/2/Label_New"));
    EXPECT_FALSE(Shown("SelectServer/Grid_Serverlist/7/Label_New"));
    EXPECT_TRUE(Selected(7));
    EXPECT_FALSE(Selected(2));
    // The cell in the document that carries no number must stay hidden, or it would show as an
    // extra row.
    EXPECT_FALSE(Node("SelectServer/Grid_Serverlist/ServerItem")->ActiveSelf());

    List(Server(7, 0) + Server(9, 0));
    screen.Refresh();
    // One step passes before the checks, so that a removed cell has also left the scene when it is
    // looked up by path.
    fx.Step(1);
    EXPECT_EQ(Cell(7), kept);
    EXPECT_NE(Cell(9), nullptr);
    EXPECT_EQ(Cell(2), nullptr);
    EXPECT_EQ(Node("SelectServer/Grid_Serverlist/2"), nullptr);
}

TEST_F(SelectServerScreenTest, AnAbsentSelectionShowsNoCellSelected) {
    List(Server(2, 0) + Server(7, 0));
    // 40 is in no entry. Even if another server would be used to connect, no cell may claim to be
    // the selected one.
    screen.SetSelectServerID(40);
    screen.ShowServerList(true, false);
    EXPECT_FALSE(Selected(2));
    EXPECT_FALSE(Selected(7));
}

TEST_F(SelectServerScreenTest, ClicksMoveThePendingChoiceAndOkTakesIt) {
    List(Server(2, 0) + Server(7, 0));
    screen.SetSelectServerID(7);
    screen.ShowServerList(true, false);
    Click("SelectServer/Grid_Serverlist/2");
    EXPECT_EQ(screen.GetTmpSelectServerID(), 2);
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(7));
    // A second click on the same cell does not switch it off; the choice stays at 2.
    Click("SelectServer/Grid_Serverlist/2");
    EXPECT_EQ(screen.GetTmpSelectServerID(), 2);
    EXPECT_TRUE(Selected(2));

    // Close drops the pending 2, and the selection is still 7.
    Click("SelectServer/Button_CloseSelServer");
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.GetSelectServerID(), 7);

    screen.ShowServerList(true, false);
    Click("SelectServer/Grid_Serverlist/2");
    Click("SelectServer/Button_OKSelServer");
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.GetSelectServerID(), 2);
}

TEST_F(SelectServerScreenTest, AnEmptyListRemovesEveryCell) {
    List(Server(2, 0));
    screen.ShowServerList(true, false);
    ASSERT_EQ(screen.Cells().size(), 1u);
    List("<other/>");
    screen.Refresh();
    EXPECT_TRUE(screen.Cells().empty());
    // The result is 0, the same as for a list that never held a server.
    EXPECT_EQ(screen.GetSelectServerID(), 0);
}

TEST_F(SelectServerScreenTest, SettingsModeKeepsTheCurrentServerUntilAConfirmedChangeQuits) {
    stagetest::TempDir folder;
    stage::AppFolders::SetPersistentDataPath(folder.Path());
    stage::KeyValueStore::ResetInstance();
    stage::AppInfo::ResetInstance();
    Config::ResetInstance();
    // The login screen, in the registry: the player entered on 7.
    LoginLogic login;
    host->registry[eUI_Login] = &login;
    // The login screen's number stands for the server in use, and a confirmed change must update
    // it too.
    login.SetAccountInfoServerID(7);
    MessageBoxLogic box;
    Load(box, "MessageBox");
    box.SetVisible(false);
    List(Server(2, 0) + Server(7, 0));
    screen.SetSelectServerID(7);

    // The second argument chooses settings mode; the other tests pass false for the login case.
    screen.ShowServerList(true, true);
    // The pending choice is still the current server, so OK neither closes the screen nor asks
    // anything.
    Click("SelectServer/Button_OKSelServer");
    EXPECT_TRUE(screen.IsShow());
    EXPECT_FALSE(box.IsShow());
    Click("SelectServer/Grid_Serverlist/2");
    Click("SelectServer/Button_CloseSelServer");
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.GetSelectServerID(), 7);

    screen.ShowServerList(true, true);
    Click("SelectServer/Grid_Serverlist/2");
    Click("SelectServer/Button_OKSelServer");
    ASSERT_TRUE(box.IsShow());
    // No closes just the box. Server 2 stays pending, so the next OK asks again without another
    // click on the cell.
    Click("MessageBox/Buttons/Button_No");
    EXPECT_FALSE(box.IsShow());
    EXPECT_TRUE(screen.IsShow());
    EXPECT_FALSE(stage::AppInfo::GetInstance().QuitRequested());
    Click("SelectServer/Button_OKSelServer");
    // Yes changes the selection, the login screen's number and the stored setting, closes the
    // screen, sets the preference and asks the application to quit. The quit is a recorded
    // request, so the test can go on.
    Click("MessageBox/Buttons/Button_Yes");
    EXPECT_EQ(screen.GetSelectServerID(), 2);
    EXPECT_EQ(login.GetServerID(), 2);
    EXPECT_EQ(Config::GetInstance().GetValue("ServerID").value_or(""), "2") << "stored with the settings";
    EXPECT_FALSE(screen.IsShow());
    EXPECT_TRUE(stage::AppInfo::GetInstance().QuitRequested());
    // The store is opened again, so the flag is read from what was saved and not from memory.
    stage::KeyValueStore::ResetInstance();
    SelectServerLogic::ReadProfileConfig();
    EXPECT_EQ(SelectServerLogic::ChangeServer, 1);

    SelectServerLogic::ChangeServer = 0;
    stage::KeyValueStore::ResetInstance();
    stage::AppFolders::ResetToDefaults();
    stage::AppInfo::ResetInstance();
    // The registry points at a local object, so the entry is removed, and the cached instances are
    // cleared, before that object goes out of scope.
    host->registry.erase(eUI_Login);
    LogicInstanceCaches::ResetCaches();
    Config::ResetInstance();
}

}  // namespace
