#pragma once
// The hero screens' end-to-end tests beside the scripted game server share
// this around their screen fixture: skipped without the server's port
// (TERVALO_GAMEPEER_PORT, which their tests/fixtures/*_over_sockets.py
// names), the client's network wired to that server in the game state, the
// server list screen in the registry, a message clock the frames advance,
// and frames of 20 ms until a condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "Tervalo/Account/SelectServerLogic.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"

namespace heropeertest {

template <class Fixture>
class BesidePeer : public Fixture {
protected:
    void SetUp() override {
        port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R _over_sockets";
        Fixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        MsgMgr::SetMillisecondClock([this] { return now; });
        this->logic->registry[eUI_SelectServer] = &select;
    }
    void TearDown() override {
        if (port == nullptr) return;
        NetworkUtility::Close(0);
        this->logic->registry.erase(eUI_SelectServer);
        logintest::ResetLoginNetwork();
        Fixture::TearDown();
    }
    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        return peertest::RunFrames(this->fx, now, condition, timeout);
    }

    const char* port = nullptr;
    std::int64_t now = 1'000'000;
    SelectServerLogic select;
};

}  // namespace heropeertest
