#pragma once
// The login conversation in a test: the message manager on the loopback
// transport (MsgMgrFixture), a fresh LoginNet, a main role present, and the
// request lock free again afterwards. Each test installs its own doubles of
// the seams (logintest::InstallLoginSeams).

#include <memory>

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "tests/Tervalo/Account/LoginScreensDouble.h"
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
        ClearLoginSeams();
        WithoutMainRole();
        LogicCommonNet::IsLock(false);
        LoginNet::ResetInstance();
        MsgMgrFixture::TearDown();
    }
    static LoginNet& Net() { return LoginNet::GetInstance(); }
    void Connect() {
        Mgr().OnConnectServer();
        ASSERT_TRUE(NetworkUtility::IsConnected(0));
        Sent();
    }
    template <class M>
    static std::unique_ptr<M> Reply() {
        return NetworkUtility::CreateMsg<M>(M::kMsgType);
    }
};

}  // namespace logintest
