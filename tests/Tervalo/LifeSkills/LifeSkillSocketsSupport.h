#pragma once
// What the life skills' end-to-end tests share: the client wired to the
// scripted game server that the test's driver started (the port in
// TERVALO_GAMEPEER_PORT; without it the test is skipped), the life-skill
// and shared replies routed, and the main role made as the login makes it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/RoleRecordNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace lifeskilltest {

class SocketsFixture : public boxtest::PopupFixture {
protected:
    // False when the test runs without its server: the test then skips.
    bool Wire() {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) {
            skipped = true;
            return false;
        }
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        MsgMgr::SetMillisecondClock([this] { return now; });
        LiveSkillNet::InstallReplies();
        LogicCommonNet::InstallReplies();
        RoleRecordNet::InstallReplies();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        host->registry[eUI_SelectServer] = &select;
        return true;
    }
    void TearDown() override {
        if (skipped) return;
        NetworkUtility::Close(0);
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        logintest::ResetLoginNetwork();
        PopupFixture::TearDown();
    }
    static void Connect() {
        MsgMgr::GetInstance().ConnectServer();
        ASSERT_TRUE(peertest::RunUntil([] { return NetworkUtility::IsConnected(0); }));
    }

    bool skipped = false;
    std::int64_t now = 1'000'000;
    std::shared_ptr<CMainRole> role;
    SelectServerLogic select;
};

}  // namespace lifeskilltest
