#pragma once
// The settings controller with the state its advert half reads made fresh
// for each test: the router, the shared helper, Common.xml, the refresh
// flag, the server clock (fixed), the message queue, the string and item
// tables and the static callbacks; and the main role "acc" (only id 1001)
// with its advert buff switched on, its daily counters and quests.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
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

namespace adstest {

class AdsFixture : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        Reset();
        PopupFixture::SetUp();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        MakeRole();
    }
    void TearDown() override {
        PopupFixture::TearDown();
        Reset();
    }
    static void Reset() {
        GamePlayerMgr::ResetInstance();
        GameTaskCountMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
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
    static void MakeRole() {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        ASSERT_NE(role, nullptr);
        mainroletest::Alive(*role);
        role->OnlyID(1001);
        role->AccountName("acc");
        role->IsOpenAdsBuff(true);
    }
    static CMainRole& Role() { return *GamePlayerMgr::GetInstance().GetMaster(); }
    static std::int32_t Counter(std::int32_t nCounter) { return GameTaskCountMgr::GetInstance().GetTaskCount(nCounter); }
    static void SetCounter(std::int32_t nCounter, std::int32_t nValue) {
        GameTaskCountMgr::GetInstance().SetTaskCount(nCounter, nValue, false);
    }
    // The bag holds `count` of the item (none for 0).
    static void Hold(std::int32_t itemID, std::int32_t count) {
        if (count < 1) return;
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = itemID;
        item->nOnlyInt = 9000 + itemID;
        item->m_nItemCount = count;
        item->m_nQuality = 1;
        Role().GetBagByType(eType_Pack)->AddItem(item);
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
};

}  // namespace adstest
