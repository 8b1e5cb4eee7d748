#pragma once
// A recording double of the main role and of the login screen as the login
// conversation reaches them (each operation adds one line to `steps`), and
// the main role's live data for the character transfer.

#include <string>
#include <vector>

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
#include "tests/Tervalo/Account/LoginSeams.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace logintest {

// Records what the replies ask of the main role and the screens, in order.
struct Screens : LoginNetHost, ILoginLogic {
    std::int64_t GetOnlyID() override { return 1001; }
    std::string GetAccountName() override { return "wn23456789"; }
    std::string GetPassword() override { return "a2b3c4"; }
    void SetBindAccount(bool b) override { steps.push_back(std::string("bound ") + (b ? "1" : "0")); }
    void CoverSaveDataCallBack(bool b) override { steps.push_back(std::string("cover ") + (b ? "1" : "0")); }
    void ClearState() override { steps.push_back("ClearState"); }
    void SetBindAccountSucc(const std::string& a, const std::string&) override { steps.push_back("bind " + a); }
    void SetChangePassSucc(const std::string&) override { steps.push_back("pass changed"); }
    std::vector<std::string> steps;
};

// The main role whose data the character transfer fills, the player
// manager's master (GamePlayerMgr::ResetInstance drops it).
struct MainRole {
    MainRole() : role(GamePlayerMgr::GetInstance().CreateMaster(1001)), info(role->GetCharInfo()) {}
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
