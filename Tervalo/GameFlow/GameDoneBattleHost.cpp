/*
 * Connects the fight messages to the battle result screen. Install puts one instance in the host
 * slot, and the methods then reach the screen through Screen(), which looks it up on each call so
 * that no pointer is kept. Without a screen, orders are dropped and queries answer false or 0.
 */
#include "Tervalo/GameFlow/GameDoneBattleHost.h"

#include <memory>
#include <vector>

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"

namespace {
DoneBattleLogic* Screen() { return DoneBattleLogic::GetInstance(); }
}  // namespace

void GameDoneBattleHost::Install() {
    DoneBattleHostSlot::Set(std::make_shared<GameDoneBattleHost>());
}

void GameDoneBattleHost::AddBattleResult(const MSG_S_C_AckBattleResult& reply) {
    if (DoneBattleLogic* screen = Screen()) screen->AddBattleResult(&reply);
}

void GameDoneBattleHost::AddServerFightResult(const Msg_S_C_AckFightResult& reply) {
    DoneBattleLogic* screen = Screen();
    if (screen == nullptr) return;
    const std::vector<std::int64_t> drops(reply.nDropItemID.begin(), reply.nDropItemID.end());
    // Absent parts of the reply become null pointers. Present ones point into the reply itself and
    // last only as long as it does.
    screen->AddServerFightResult(reply.sBattleHeroExp ? &*reply.sBattleHeroExp : nullptr,
                                 reply.nMaterial ? &*reply.nMaterial : nullptr, drops);
}

bool GameDoneBattleHost::NeedDone() {
    const DoneBattleLogic* screen = Screen();
    return screen != nullptr && screen->m_bNeedDone;
}

void GameDoneBattleHost::DoneFight() {
    if (DoneBattleLogic* screen = Screen()) screen->DoneFight();
}

void GameDoneBattleHost::DelMonsterMapPoint(std::int32_t nIndex) {
    if (DoneBattleLogic* screen = Screen()) screen->DelMonsterMapPoint(nIndex);
}

std::uint64_t GameDoneBattleHost::ElementOnlyID() {
    const DoneBattleLogic* screen = Screen();
    return screen ? screen->m_lElementOnlyID : 0;
}

void GameDoneBattleHost::WaitServerResult(bool bWait) {
    DoneBattleLogic* screen = Screen();
    if (screen == nullptr) return;
    screen->m_bWaitServerResult = bWait;
    // The wait time restarts with each call: true sets it to 0.0f, false to -1.0f.
    screen->m_fWaitResultTime = bWait ? 0.0f : -1.0f;
}

void GameDoneBattleHost::ClearElement() {
    if (DoneBattleLogic* screen = Screen()) {
        // ElementOnlyID answers 0 after this, just as it does without a screen.
        screen->m_lElementOnlyID = 0;
        screen->m_nElementPointID = 0;
    }
}
