#pragma once
// The login conversation's partners in a test: the real login screen where
// the conversation finds it (the screen registry), the main role with the
// remembered identity the login sends, and the network back to its start.

#include <string>
#include <vector>

#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace logintest {

// The login screen's controller, without its document, registered where the
// login conversation finds it (on a host of its own, or on the test's).
struct LoginScreen {
    explicit LoginScreen(std::shared_ptr<logictest::ScreenRows> on = nullptr)
        : host(on ? std::move(on) : std::make_shared<logictest::ScreenRows>()) {
        host->registry[eUI_Login] = &screen;
        logictest::Install(host);
    }
    ~LoginScreen() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
    }
    LoginScreen(const LoginScreen&) = delete;
    LoginScreen& operator=(const LoginScreen&) = delete;
    std::shared_ptr<logictest::ScreenRows> host;
    LoginLogic screen;
};

// The main role whose data the character transfer fills, the player
// manager's master (GamePlayerMgr::ResetInstance drops it).
struct MainRole {
    MainRole() : role(GamePlayerMgr::GetInstance().CreateMaster(1001)), info(role->GetCharInfo()) {}
    // The identity a remembered login sends, in the base record (the data
    // blocks registered first).
    void Remember(std::int64_t onlyID = 1001) {
        role->OnlyID(onlyID);
        role->AccountName("wn23456789");
        role->Password("a2b3c4");
    }
    std::shared_ptr<CMainRole> role;
    CharInfo& info;
};

// A main role, the player manager's master, with the save's data blocks.
inline std::shared_ptr<CMainRole> WithMainRole() {
    DataBlockFactoryManager::ResetInstance();
    return mainroletest::MasterWithData();
}

// No main role, and the data blocks back to none.
inline void WithoutMainRole() {
    mainroletest::Forget();
    DataBlockFactoryManager::ResetInstance();
}

// The login conversation and the network under it back to their start.
inline void ResetLoginNetwork() {
    LoginNet::ResetInstance();
    ServerListXML::ResetInstance();
    MsgMgr::ResetInstance();
    MsgMgrInstance::ResetInstance();
    CacheMsg::ResetInstance();
    JasonMsgRouter::ResetInstance();
    LogicCommonNet::ResetInstance();
    LogicCommonNet::IsLock(false);
    NetworkUtility::ResetToDefaults();
    NetworkHelper::ResetToDefaults();
    JasonMsgProcess::ResetInstance();
    CNetworkDLL::ResetToDefaults();
    CommonDefine::ResetToDefaults();
}

}  // namespace logintest
