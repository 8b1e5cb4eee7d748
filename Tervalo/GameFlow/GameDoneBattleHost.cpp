#include "Tervalo/GameFlow/GameDoneBattleHost.h"

#include <memory>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/DoneBattleLogicHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameStateSteps.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgPair.h"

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

// Back on the exploration map, the talk of the map point whose monster the
// result removed; the record is read once whatever follows.
void ShowMonsterLeaveTalk() {
    DoneBattleLogic* screen = Screen();
    if (screen == nullptr || screen->m_nDelMapPointID < 1) return;
    const std::int32_t nPoint = screen->m_nDelMapPointID;
    screen->m_nDelMapPointID = 0;
    const auto map = worldmapscreens::WorldMapRow(GameLogicManager::GetInstance().CurMapID());
    if (!map || !map->IsExploreMapEx()) return;
    const auto& points = CMapPointTable::Instance();
    const auto row = points ? points->GetMapPointPair(nPoint) : nullptr;
    if (!row || row->m_nLeaveTalkID <= 0) return;
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(row->m_nLeaveTalkID);
}
}  // namespace

void GameDoneBattleHost::Install() {
    DoneBattleHostSlot::Set(std::make_shared<GameDoneBattleHost>());
    DoneBattleLogicHostSlot::Set(std::make_shared<GameDoneBattleLogicHost>());
    GameLogicManager::GetInstance().Steps().Install(GameStateSteps::Step::ShowDropTips, [] {
        if (DoneBattleLogic* screen = Screen()) screen->ShowDropTips();
    });
    GameLogicManager::GetInstance().Steps().Install(GameStateSteps::Step::ShowLeaveTalk, ShowMonsterLeaveTalk);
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
