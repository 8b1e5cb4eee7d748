#pragma once
// The account screens' tests share: a recording main role and world, the
// string table whose text n is "T<n>", the pop-ups on their documents, and a
// local wall clock set by hand.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/DateTime.h"
#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/Account/FCMData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace accounttest {

class RecordingRole : public AccountRoleHost {
public:
    bool HasMainRole() override { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }
    std::int32_t Young() override { return young; }
    std::int64_t OnlyID() override { return onlyID; }
    std::string AccountName() override { return account; }
    std::string Name() override { return name; }
    void SetName(const std::string& n) override { name = n; calls.push_back("SetName " + n); }
    void SetSex(std::int32_t n) override { calls.push_back("SetSex " + std::to_string(n)); }
    bool IsBindAccount() override { return bound; }
    bool IsFirstGame() override { return firstGame; }
    std::int64_t GetTime(std::int32_t kind) override { return times[kind]; }
    void SetTime(std::int32_t kind, std::int64_t v, bool send) override {
        times[kind] = v;
        if (send) calls.push_back("SetTime sent");
    }
    void Init() override { calls.push_back("Init"); }
    void CheckData() override { calls.push_back("CheckData"); }
    void ClearCharData(bool del) override { calls.push_back(std::string("ClearCharData ") + (del ? "1" : "0")); }
    void ClearCharInfo() override { calls.push_back("ClearCharInfo"); }
    void CreateLocalPlayer_NotEnter() override {
        calls.push_back("CreateLocalPlayer_NotEnter");
        game->Has(true);
    }
    void EnterScene_Before() override { calls.push_back("EnterScene_Before"); }
    void EnterMainCity(bool a, bool b) override {
        calls.push_back(std::string("EnterMainCity ") + (a ? "1" : "0") + (b ? "1" : "0"));
    }
    void Clean(bool native) override { calls.push_back(std::string("Clean ") + (native ? "1" : "0")); }
    void DropMainRole() override {
        calls.push_back("DropMainRole");
        game->Has(false);
    }
    void SendExitMsg() override { calls.push_back("SendExitMsg"); }
    bool HasTaskCountMgr() override { return taskCounts; }
    bool ChangOldDataName(const std::string& a, std::int64_t, std::int32_t n) override {
        calls.push_back("Park " + a + " " + std::to_string(n));
        return parks;
    }
    void StopSaving() override { calls.push_back("StopSaving"); }
    bool FindNewDataName(const std::string& a, std::int32_t n) override {
        calls.push_back("Find " + a + " " + std::to_string(n));
        return parked;
    }
    void CheckFileCount(std::int32_t n) override { calls.push_back("Count " + std::to_string(n)); }
    void ClearAllManagers() override { calls.push_back("ClearAllManagers"); }

    // The player manager's master, which LoginNet asks too.
    std::shared_ptr<boxtest::MainRoleSwitch> game;
    bool bound = false, firstGame = false, taskCounts = true, parked = true, parks = true;
    std::int32_t young = 0;
    std::int64_t onlyID = 0;
    std::string account, name;
    std::map<std::int32_t, std::int64_t> times;
    std::vector<std::string> calls;
};

class AccountFixture : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(box, "MessageBox");
        box.SetVisible(false);
        Load(tips, "MessageTips");
        role = std::make_shared<RecordingRole>();
        role->game = game;
        game->Has(true);
        AccountRoleHost::SetHost(role);
    }
    void TearDown() override {
        AccountRoleHost::SetHost(nullptr);
        FCMData::ResetInstance();
        CServerTime::ResetInstance();
        CStringTable::m_instance = nullptr;
        stage::DateTime::ResetUtcClock();
        PopupFixture::TearDown();
    }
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
    // The server's list arrives whole, in one piece (reply 2678).
    static void ServerListArrives() {
        const std::string list = "<L/>";
        Msg_S_C_Ack_ServerList piece;
        piece.nIndex = 0;
        piece.nDataLength = piece.nMAXDataLength = static_cast<std::uint32_t>(list.size());
        piece.szDataInfo.assign(list.begin(), list.end());
        JasonMsgRouter::Instance().OnMsgNetServerList(piece);
        ASSERT_TRUE(JasonMsgRouter::Instance().IsNetServerListLoaded());
    }
    // The last tip queued, or "".
    std::string LastTip() const { return tips.Queue().empty() ? "" : tips.Queue().back(); }

    MessageBoxLogic box;
    MessageTipsLogic tips;
    std::shared_ptr<RecordingRole> role;
};

}  // namespace accounttest
