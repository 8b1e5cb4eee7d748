#pragma once
// The settings controller with the state its advert half reads made fresh
// for each test: the router, the shared helper, Common.xml, the refresh
// flag, the server clock and the static callbacks.

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace adstest {

class AdsFixture : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        Reset();
        PopupFixture::SetUp();
    }
    void TearDown() override {
        PopupFixture::TearDown();
        Reset();
    }
    static void Reset() {
        SystemSettingLogic::ResetCallBacks();
        JasonMsgRouter::ResetInstance();
        LogicCommon::ResetInstance();
        CommonXML::ResetInstance();
        UIUpdate::ResetInstance();
        CServerTime::ResetInstance();
    }
};

}  // namespace adstest
