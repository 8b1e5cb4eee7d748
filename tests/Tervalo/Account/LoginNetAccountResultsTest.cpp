// The bind and password results of the login conversation: each success's
// steps and the redraw after a binding; the request lock is released in
// every case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Messages/Msg_S_C_AckBindAccount.h"
#include "Tervalo/Messages/Msg_S_C_AckChangePassword.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "tests/Tervalo/Account/LoginNetFixture.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"

namespace {

class LoginNetAccountResultsTest : public logintest::LoginNetFixture {
protected:
    void SetUp() override {
        LoginNetFixture::SetUp();
        UIUpdate::ResetInstance();
        screens = std::make_shared<logintest::Screens>();
        logintest::InstallLoginSeams(screens);
    }
    void TearDown() override {
        UIUpdate::ResetInstance();
        CStringTable::m_instance = nullptr;
        CsvManager::ResetInstance();
        LoginNetFixture::TearDown();
    }
    std::shared_ptr<logintest::Screens> screens;
};

TEST_F(LoginNetAccountResultsTest, BindAndPasswordResultsTakeTheirSteps) {
    CStringTableFixture strings;
    for (const char* id : {"282", "284", "773", "774", "775", "776", "777", "779", "780", "781"}) {
        strings.Row({{"m_nID", id}, {"m_strInfo", std::string("t") + id}});
    }
    flowtest::LoadTable<CStringTable>(strings);
    struct Case {
        int type;  // 1279 or 1280
        std::int32_t nResult;
        std::vector<std::string> steps;
    };
    // The refusals' texts go to the tip and the bind screen (BindAccountLogicTest).
    const Case cases[] = {
        {1279, 0, {"bound 1", "bind acc"}},
        {1279, 23, {}},
        {1279, 28, {}},
        {1279, 30, {}},
        {1280, 0, {"pass changed"}},
        {1280, 5, {}},
        {1280, 29, {}},
    };
    for (const Case& c : cases) {
        screens->steps.clear();
        UIUpdate::Instance().NeedUpdateUI(false);
        LogicCommonNet::IsLock(true);
        if (c.type == 1279) {
            auto ack = Reply<Msg_S_C_AckBindAccount>();
            ack->nResult = c.nResult;
            ack->szAccount = "acc";
            EXPECT_TRUE(Net().ProcessMsg(ack.get()));
        } else {
            auto ack = Reply<Msg_S_C_AckChangePassword>();
            ack->nResult = c.nResult;
            EXPECT_TRUE(Net().ProcessMsg(ack.get()));
        }
        EXPECT_EQ(screens->steps, c.steps) << c.type << " " << c.nResult;
        EXPECT_EQ(UIUpdate::Instance().NeedUpdateUI(), c.type == 1279 && c.nResult == 0) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.type << " " << c.nResult;
    }
}

}  // namespace
