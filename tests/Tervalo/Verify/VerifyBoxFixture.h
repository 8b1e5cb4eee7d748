/*
 * Gives each puzzle test two loaded popups, clean network singletons and helpers that play the
 * server's part. Open builds a demand and hands it to VerifyBoxNet instead of calling the box, so
 * the puzzle opens along the path a decoded message takes. Frames then moves the box forward in
 * time, and TakeQueued collects what it wanted to send. The singletons outlive a test, so they are
 * reset both before and after it.
 */
#pragma once
// The picture puzzle on its shipped document, the message box beside it,
// the message manager's queue (nothing connected) and a fixed server clock.

#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Messages/Msg_S_C_ShowVCode.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "Tervalo/Verify/VerifyBoxLogic.h"
#include "Tervalo/Verify/VerifyBoxNet.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace verifytest {

// 2030-01-01 00:00:00 UTC in seconds since 1970.
constexpr std::int64_t kNow = 1893456000;

class VerifyBoxFixture : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Must come before the lines below: it would wipe the callback, the services and the
        // server time they set.
        ResetNet();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        CServerTime::Instance().SetServerTime_Local(CServerTime::Instance().secondToDataTime(kNow));
        Load(box, "VerifyBox");
        Load(msgbox, "MessageBox");
        // The box starts hidden, so a test that finds it shown knows that a message opened it.
        box.SetVisible(false);
    }
    void TearDown() override {
        // The slot is static and would otherwise hand one test's platform to the next.
        HostSlot<IVerifyPlatform>::Set(nullptr);
        ResetNet();
        PopupFixture::TearDown();
    }
    // Includes the puzzle's static settings, because a test may raise the cap on the side.
    static void ResetNet() {
        VerifyBoxNet::ResetInstance();
        VerifyBoxLogic::ResetSettings();
        UIUpdate::ResetInstance();
        JasonMsgRouter::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        CServerTime::ResetInstance();
    }

    // A demand of the picture puzzle; null path: no cell data.
    static std::unique_ptr<Msg_S_C_ShowVCode> Demand(const std::vector<std::int32_t>* path, std::int32_t side,
                                                     std::int64_t endTime, std::int32_t plays = 0,
                                                     std::int32_t blinkMs = 150) {
        auto msg = NetworkUtility::CreateMsg<Msg_S_C_ShowVCode>(Msg_S_C_ShowVCode::kMsgType);
        msg->szTitle = stage::NullableString("Trace");
        msg->szText = stage::NullableString("Follow the light");
        msg->nPlayCnt = plays;
        msg->nBlinkTime = blinkMs;
        msg->bShowBtn = true;
        msg->n64EndTime = endTime;
        // A null path leaves the cell data absent, which is different from an empty path: that one
        // sends cell data with a side and no entries.
        if (path != nullptr) {
            msg->sData.emplace();
            msg->sData->nRows = side;
            msg->sData->vResult = *path;
        }
        return msg;
    }
    // By default the deadline lies ten minutes ahead of the fixed clock, so it cannot pass during
    // a test. An end time of 0 stands for a puzzle not yet started.
    void Open(const std::vector<std::int32_t>& path, std::int32_t side, std::int64_t endTime = kNow + 600,
              std::int32_t plays = 0, std::int32_t blinkMs = 150) {
        VerifyBoxNet::Instance().ProcessMsg(*Demand(&path, side, endTime, plays, blinkMs));
    }
    static std::vector<std::shared_ptr<MsgBase>> TakeQueued() { return msgtest::TakeQueued(); }
    static std::string Slots(MsgBase& msg, const std::string& keys) { return msgtest::Slots(msg, keys); }
    // Only the box is updated; neither the world nor the message box moves. With the default step,
    // 20 frames make one second.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) box.UpdateUI(0.0f, dt);
    }
    // A negative index turns into a huge unsigned number and fails the same bounds check, so it
    // gives null like an index past the end.
    stage::SceneNode* Cell(int i) const {
        return static_cast<std::size_t>(i) < box.Cells().size() ? box.Cells()[static_cast<std::size_t>(i)].Get()
                                                                 : nullptr;
    }

    VerifyBoxLogic box;
    MessageBoxLogic msgbox;
};

}  // namespace verifytest
