/*
 * Answers the quests' questions by passing them on to the managers that hold the data, and keeps
 * no state of its own. Questions about the main hero look it up afresh through MainHero(), so a
 * change of main hero shows at the next call, and they fall back to zero while there is none.
 * Talks, markers and NPC places go to the NPC manager.
 */
#include "Tervalo/GameFlow/GameQuestHost.h"

#include <memory>

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "TervaloUtil/Tables/CQuestTable.h"

namespace {

// Returned by value, so a caller's local keeps the hero alive until its read is done.
std::shared_ptr<CHero> MainHero() { return GameHeroMgr::GetInstance().GetMainHero(); }

}  // namespace

bool GameQuestHost::HasMainHero() { return MainHero() != nullptr; }

// 0 is also the answer without a main hero; HasMainHero() tells that case apart.
std::int32_t GameQuestHost::MainHeroLevel() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetLevel() : 0;
}

float GameQuestHost::MainHeroGeniusPointsPer() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetGeniusPointsPer() : 0.0f;
}

void GameQuestHost::AddExp_Quest(std::int32_t nExp) { GameHeroMgr::Instance().AddExp_Quest(nExp); }

std::int32_t GameQuestHost::MainHeroSkillLevel(std::int32_t nSkillID) {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetSkillLevel(nSkillID) : 0;
}

void GameQuestHost::AddHero(std::int32_t /*nHeroID*/) {}

std::int32_t GameQuestHost::MainHeroSects() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetSects() : 0;
}

std::int32_t GameQuestHost::MainHeroSectOffer() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetSectOffer() : 0;
}

void GameQuestHost::CheckTimeScale(bool bValue) { CMainRole::Host().CheckTimeScale(bValue); }

void GameQuestHost::ShowTalk(std::int32_t nTalkID, const CQuestPair& row) {
    // The dialogue keeps the table's own row, so the talk outlives the caller's.
    const std::shared_ptr<CQuestTable>& table = CQuestTable::Instance();
    std::shared_ptr<const CQuestPair> kept = table ? table->GetQuestPair(row.m_nID) : nullptr;
    // Without the table, or when it gives no row for this id, a heap copy of the caller's row is
    // used, so the dialogue gets neither a null row nor a pointer into the caller's memory.
    if (!kept) kept = std::make_shared<const CQuestPair>(row);
    GameNpcMgr::GetInstance().ShowTalk(nTalkID, kept);
}

bool GameQuestHost::IsNpcScreenShown() {
    NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance();
    NpcAskLogic* ask = NpcAskLogic::GetInstance();
    // One shown screen is enough; a screen that has no instance yet counts as hidden.
    return (dialog && dialog->IsShow()) || (ask && ask->IsShow());
}

void GameQuestHost::UpdateNpcQuest() { GameNpcMgr::GetInstance().UpdateNpcQuest(); }

void GameQuestHost::UpdateMapPointNpcShow(const stage::OrderedMap<std::int32_t, bool>& shown) {
    GameNpcMgr::GetInstance().UpdateMapPointNpcShow(shown);
}

stage::Vector3 GameQuestHost::GetNpcPos(std::int32_t nNpcID) { return GameNpcMgr::GetInstance().GetNpcPos(nNpcID); }
