/*
 * Puts the process-wide managers the shop code uses into a known state for one test and clears
 * them again afterwards. Set-up resets first, then installs the fake message services, the data
 * block registrations and a string table with predictable texts. A test that needs a role calls
 * MakeRole, runs the code, drains the outgoing requests with TakeQueued and reads the popup
 * through the Box helpers. At the end the role is destroyed while its manager still exists, and
 * only then is the world reset.
 */
#pragma once
// The shop tests' world: the message box on its shipped document, a string
// table with the rows the replies show, the message manager's queue
// (nothing connected), a main role with its data blocks and the game state.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/ExchData.h"
#include "Tervalo/Shops/ExchNet.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace shopstest {

class ShopsFixture : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Must come before the installs below: it throws away the message manager and the data
        // block registry that they fill.
        ResetWorld();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        // The cells are views: their texts live in the fixture.
        for (int id : {57, 91, 92, 93, 94, 95, 96, 97, 98, 99, 282})
            stringRows.emplace_back(std::to_string(id), "row" + std::to_string(id));
        stringRows.emplace_back("260", "got {0}!");
        std::vector<tablefixture::Cells> rows;
        // Built only after the last emplace_back, since growing stringRows could move its strings
        // and leave the cells' views dangling.
        for (const auto& [id, text] : stringRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        Load(msgbox, "MessageBox");
        // Hidden from the start, so BoxShown turns true only when the code under test opens the
        // box.
        msgbox.SetVisible(false);
        tablefixture::Install<CStringTable, CStringTableFixture>(rows);
    }
    void TearDown() override {
        DropRole();
        ResetWorld();
        PopupFixture::TearDown();
    }
    static void ResetWorld() {
        ExchData::ResetInstance();
        ExchNet::ResetInstance();
        LevelRewardData::ResetInstance();
        GamePlayerMgr::ResetInstance();
        JasonMsgRouter::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        UIUpdate::ResetInstance();
        CServerTime::ResetInstance();
        // Cleared directly, so that rows installed by one test are not found by the next.
        CStringTable::m_instance = nullptr;
        CDiamondTable::m_instance = nullptr;
    }
    // The role member stays null until this is called; tests that use it directly must call this
    // first.
    std::shared_ptr<CMainRole> MakeRole() {
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        return role;
    }
    // Works without a role too, so TearDown can call it for tests that never made one.
    void DropRole() {
        if (role) role->Destroy();
        role.reset();
        game->Has(false);
    }
    static void State(GameMain::eGameState state) { GameMain::GetInstance().SetGameState(state); }
    static std::vector<std::shared_ptr<MsgBase>> TakeQueued() { return msgtest::TakeQueued(); }

    bool BoxShown() const { return Shown("MessageBox"); }
    std::string BoxTitle() const { return Text("MessageBox/Label_Title"); }
    std::string BoxText() const { return Text("MessageBox/Label_MessageInfo"); }
    void Confirm() const { Click("MessageBox/Buttons/Button_Confirm"); }
    // Advances ExchData by one update and nothing else, so a test decides when delayed results
    // appear.
    void Frame() { ExchData::Instance().Update(); }

    MessageBoxLogic msgbox;
    std::shared_ptr<CMainRole> role;
    std::vector<std::pair<std::string, std::string>> stringRows;
};

}  // namespace shopstest
