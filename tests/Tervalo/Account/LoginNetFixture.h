#pragma once
// The login conversation in a test: the message manager on the loopback
// transport (MsgMgrFixture), a fresh LoginNet, a main role present, the
// login screen's controller in the screen registry (further screens go on
// login.host), and the request lock free again afterwards.

#include <memory>

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace logintest {

class LoginNetFixture : public msgtest::MsgMgrFixture {
protected:
    void SetUp() override {
        MsgMgrFixture::SetUp();
        LoginNet::ResetInstance();
        WithMainRole();
    }
    void TearDown() override {
        WithoutMainRole();
        LogicCommonNet::IsLock(false);
        LoginNet::ResetInstance();
        MsgMgrFixture::TearDown();
    }
    static LoginNet& Net() { return LoginNet::GetInstance(); }
    LoginLogic& Screen() { return login.screen; }
    void Connect() {
        Mgr().OnConnectServer();
        ASSERT_TRUE(NetworkUtility::IsConnected(0));
        Sent();
    }
    template <class M>
    static std::unique_ptr<M> Reply() {
        return NetworkUtility::CreateMsg<M>(M::kMsgType);
    }

    LoginScreen login;
};

}  // namespace logintest
