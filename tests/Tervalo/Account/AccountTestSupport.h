#pragma once
// The account screens' tests share: the main role (the player manager's
// master, with its data blocks), the state machine's steps the login asks
// for noted in order, the string table whose text n is "T<n>", the pop-ups
// on their documents, and a local wall clock set by hand.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/DateTime.h"
#include "Tervalo/Account/FCMData.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Account/ServerListXML.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace accounttest {

class AccountFixture : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(box, "MessageBox");
        box.SetVisible(false);
        Load(tips, "MessageTips");
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        MakeMainRole();
        // The hub's transitions: making the main role makes it; the others are noted.
        GameTransitions& steps = GameTransitions::Get();
        steps.createLocalPlayer = [this] {
            world.push_back("CreateLocalPlayer_NotEnter");
            MakeMainRole();
        };
        steps.enterSceneBefore = [this](const std::shared_ptr<CMainRole>&) { world.push_back("EnterScene_Before"); };
        steps.enterMainCity = [this](bool a, bool b) {
            world.push_back(std::string("EnterMainCity ") + (a ? "1" : "0") + (b ? "1" : "0"));
        };
        steps.clean = [this](bool native) { world.push_back(std::string("Clean ") + (native ? "1" : "0")); };
        // The state switches reach the real state machine, whose state the tests read.
        steps.switchGameState = [](std::int32_t state) {
            GameMain::GetInstance().SwitchGameState(static_cast<GameMain::eGameState>(state));
        };
    }
    void TearDown() override {
        GameTransitions::Get() = {};
        role.reset();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        FCMData::ResetInstance();
        CServerTime::ResetInstance();
        CStringTable::m_instance = nullptr;
        stage::DateTime::ResetUtcClock();
        PopupFixture::TearDown();
    }
    void MakeMainRole() {
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    }
    // The main role gone, for the player manager and the state machine.
    void NoMainRole() {
        GamePlayerMgr::GetInstance().CleanUp(false);
        role.reset();
    }
    BaseDataInfo& Base() const { return *role->GetCharInfo().m_baseinfo; }
    // Texts "T<id>" for the ids given.
    static void Strings(const std::vector<int>& ids) {
        std::vector<std::string> keep;
        keep.reserve(ids.size() * 2);
        std::vector<tablefixture::Cells> cells;
        for (int id : ids) {
            keep.push_back(std::to_string(id));
            keep.push_back("T" + std::to_string(id));
        }
        for (std::size_t i = 0; i < keep.size(); i += 2) cells.push_back({{"m_nID", keep[i]}, {"m_strInfo", keep[i + 1]}});
        tablefixture::Install<CStringTable, CStringTableFixture>(cells);
    }
    // The device-local wall clock at the given local time.
    static void LocalNow(int year, int month, int day, int hour, int minute) {
        const stage::DateTime local(year, month, day, hour, minute, 0);
        const std::int64_t ticks = local.ToUniversalTime().Ticks();
        stage::DateTime::SetUtcClock([ticks] { return ticks; });
    }
    // The message box's text while it is shown, else "".
    std::string BoxText() const { return Shown("MessageBox") ? Text("MessageBox/Label_MessageInfo") : ""; }
    void CloseBox() { Click("MessageBox/Buttons/Button_Confirm"); }
    // The requests queued on the message manager, in order.
    static std::vector<MsgBase*> QueuedMsgs() {
        std::vector<MsgBase*> out;
        for (const auto& m : MsgMgrInstance::GetInstance().m_lstMsg) out.push_back(m.get());
        return out;
    }
    // The server's list arrives whole, in one piece (reply 2678), and its
    // reader takes it: the one server 1.
    static void ServerListArrives() {
        const std::string list =
            "<L><server area=\"1\" id=\"1\" name=\"S1\" ip=\"h\" port=\"1\" Backip=\"h\" Backport=\"1\" ip1=\"\" "
            "port1=\"0\" ver=\"0\" new=\"1\" defsel=\"0\"/></L>";
        Msg_S_C_Ack_ServerList piece;
        piece.nIndex = 0;
        piece.nDataLength = piece.nMAXDataLength = static_cast<std::uint32_t>(list.size());
        piece.szDataInfo.assign(list.begin(), list.end());
        ServerListXML::Instance().OnMsgNetServerList(piece);
        ASSERT_TRUE(ServerListXML::Instance().IsNetServerListLoaded());
        ASSERT_EQ(ServerListXML::Instance().GetServerCount(), 1);
    }
    // The last tip queued, or "".
    std::string LastTip() const { return tips.Queue().empty() ? "" : tips.Queue().back(); }

    MessageBoxLogic box;
    MessageTipsLogic tips;
    std::shared_ptr<CMainRole> role;
    // The state machine's steps asked for, in order.
    std::vector<std::string> world;
};

}  // namespace accounttest
