#pragma once
// The settings controller with the state its advert half reads made fresh
// for each test: the router, the shared helper, Common.xml, the refresh
// flag, the server clock (fixed), the message queue, the string and item
// tables and the static callbacks; and a recording game host.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Settings/SystemSettingAdsHost.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace adstest {

class RecordingAdsHost : public SystemSettingAdsHost {
public:
    bool HasMainRole() override { return hasRole; }
    std::string AccountName() override { return "acc"; }
    std::int64_t OnlyID() override { return 1001; }
    std::int64_t GetTime(std::int32_t nKind) override { return times[nKind]; }
    void SetTime(std::int32_t nKind, std::int64_t value) override { times[nKind] = value; }
    bool GetFreeAdsDays() override { return freeDays; }
    std::int32_t GetItemCount(std::int32_t nItemID) override { return items[nItemID]; }
    bool IsOpenAdsBuff() override { return adsBuff; }
    std::int32_t GetTaskCount(std::int32_t nCounter) override { return counters[nCounter]; }
    void SetTaskCount(std::int32_t nCounter, std::int32_t nValue) override { counters[nCounter] = nValue; }
    bool IsQuestDone(std::int32_t nQuestID) override { return nQuestID == doneQuest; }
    bool HasMainProbe() override { return probe; }
    bool IsEndAdsBuff() override { return endAdsBuff; }
    void ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) override {
        calls.push_back(std::string("return ") + (bDie ? "1" : "0") + (bUseSilver ? "1" : "0") + (bStuck ? "1" : "0") +
                        (bAds ? "1" : "0"));
    }
    void ReqAddAdsBuff() override { calls.push_back("buff"); }
    void UpdateAdvBtnEnable(bool bEnable) override { townButton = bEnable ? 1 : 0; }
    std::int32_t GetCharAttr(std::int32_t nAttr) override { return attrs[nAttr]; }
    void SetCharAttr(std::int32_t nAttr, std::int32_t nValue) override { attrs[nAttr] = nValue; }
    bool IsOpenBindAcc() override { return bindOpen; }
    bool IsBindAccount() override { return bound; }
    bool IsOpenCDKeyReward() override { return cdKeyOpen; }
    bool IsOpenAds() override { return adsOpen; }

    bool hasRole = true;
    bool freeDays = false;
    bool adsBuff = true;
    bool probe = false;
    bool endAdsBuff = true;
    int doneQuest = 0;
    int townButton = -1;
    bool bindOpen = false;
    bool bound = false;
    bool cdKeyOpen = false;
    bool adsOpen = false;
    std::map<std::int32_t, std::int32_t> attrs;
    std::map<std::int32_t, std::int64_t> times;
    std::map<std::int32_t, std::int32_t> items;
    std::map<std::int32_t, std::int32_t> counters;
    std::vector<std::string> calls;
};

class AdsFixture : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        Reset();
        PopupFixture::SetUp();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        HostSlot<SystemSettingAdsHost>::Set(game);
    }
    void TearDown() override {
        PopupFixture::TearDown();
        Reset();
    }
    static void Reset() {
        SystemSettingLogic::ResetCallBacks();
        HostSlot<SystemSettingAdsHost>::Set(nullptr);
        JasonMsgRouter::ResetInstance();
        LogicCommon::ResetInstance();
        LogicCommonNet::ResetInstance();
        CommonXML::ResetInstance();
        UIUpdate::ResetInstance();
        CServerTime::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        CStringTable::m_instance = nullptr;
        CItemTable::m_instance = nullptr;
    }
    // The server clock as reply 1003 sets it.
    static void StartServerClock() { ASSERT_TRUE(CServerTime::Instance().SetServerTime("Tue Jan 01 10:00:00 2030")); }
    // Its time in server seconds.
    static std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    static std::vector<std::shared_ptr<MsgBase>> TakeQueued() { return msgtest::TakeQueued(); }
    static std::string Slots(MsgBase& msg, const std::string& keys) { return msgtest::Slots(msg, keys); }
    static std::vector<int> Numbers(const std::vector<std::shared_ptr<MsgBase>>& sent) {
        std::vector<int> out;
        for (const auto& m : sent) out.push_back(m->m_sMsgHead.m_stMsgType);
        return out;
    }
    static std::vector<int> TakeNumbers() { return Numbers(TakeQueued()); }
    // The UTF-16 length of a member's text, as python3 counts it.
    static std::string Units(MsgBase& msg, const std::string& key) {
        std::vector<std::uint8_t> frame;
        EXPECT_TRUE(MsgCodec::Encode(msg, frame));
        return msgtest::Python("units " + msgtest::Hex(frame) + " " + key);
    }

    std::shared_ptr<RecordingAdsHost> game = std::make_shared<RecordingAdsHost>();
};

}  // namespace adstest
