/*
 * Hands the payment listener's order calls to the main role that GameMain holds at that moment,
 * turning the order id from text into a number on the way; without a main role both order calls
 * end quietly.
 */
#include "Tervalo/GameFlow/GameFennicCallBackHost.h"

#include <charconv>
#include <cstdint>
#include <memory>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Logging/DebugCustom.h"

bool GameFennicCallBackHost::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

void GameFennicCallBackHost::ReSetOrderWaitState() {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->ReSetOrderWaitState();
}

void GameFennicCallBackHost::AddAliOrderID(const std::string& strOrderID, const std::string& strPayOrderID,
                                           bool bWait) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (role == nullptr) return;
    std::int64_t orderId = 0;
    const char* end = strOrderID.data() + strOrderID.size();
    // from_chars stops at the first character that does not fit, so the whole text was a number
    // only if at reached end: "123" passes, "12a" stops before the a and is refused, and a value
    // too large for 64 bits comes back as an error.
    const auto [at, error] = std::from_chars(strOrderID.data(), end, orderId);
    if (strOrderID.empty() || error != std::errc() || at != end) {
        DebugCustom::LogError("order id is no number: " + strOrderID);
        return;
    }
    role->AddAliOrderID(orderId, strPayOrderID, bWait);
}
