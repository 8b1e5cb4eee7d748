#include "Tervalo/GameFlow/GameDoneBattleHost.h"

#include <memory>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/DoneBattleLogicHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"

namespace {
DoneBattleLogic* Screen() { return DoneBattleLogic::GetInstance(); }

// What the result screen asks of the escort carts and the roster's hero cell.
class GameDoneBattleLogicHost : public DoneBattleLogicHost {
public:
    void ForgetCartFight() override {
        CartData& cart = CartData::GetInstance();
        cart.IsNeedShowCart(true);
        cart.ClearCartFightData();
    }
    // A cell whose document carries no roster cell controller gets one.
    void FillHeroCell(stage::SceneNode* cell, const std::shared_ptr<CHero>& hero) override {
        if (cell == nullptr) return;
        HeroInfoCtrl* ctrl = cell->GetComponent<HeroInfoCtrl>();
        if (ctrl == nullptr) ctrl = cell->AddComponent<HeroInfoCtrl>();
        ctrl->InitHeroData(hero.get(), false);
    }
};

}  // namespace

void GameDoneBattleHost::Install() {
    DoneBattleHostSlot::Set(std::make_shared<GameDoneBattleHost>());
    DoneBattleLogicHostSlot::Set(std::make_shared<GameDoneBattleLogicHost>());
}

void GameDoneBattleHost::AddBattleResult(const MSG_S_C_AckBattleResult& reply) {
    if (DoneBattleLogic* screen = Screen()) screen->AddBattleResult(&reply);
}

void GameDoneBattleHost::AddServerFightResult(const Msg_S_C_AckFightResult& reply) {
    DoneBattleLogic* screen = Screen();
    if (screen == nullptr) return;
    const std::vector<std::int64_t> drops(reply.nDropItemID.begin(), reply.nDropItemID.end());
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
    screen->m_fWaitResultTime = bWait ? 0.0f : -1.0f;
}

void GameDoneBattleHost::ClearElement() {
    if (DoneBattleLogic* screen = Screen()) {
        screen->m_lElementOnlyID = 0;
        screen->m_nElementPointID = 0;
    }
}
