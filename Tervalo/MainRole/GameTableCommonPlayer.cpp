/*
 * Answers questions about the player's state by asking the live managers at each call, so nothing
 * here can go stale. Role questions go through TableAsk, map questions through the fog data in the
 * role's character info, and the rest straight to the quest, hero, time and game-state objects.
 * When the role or record behind a question is absent, most answers fall back to a neutral value
 * such as 0, false or an empty string.
 */
#include "Tervalo/MainRole/GameTableCommonPlayer.h"

#include <memory>

#include "Tervalo/Quests/GameQuestMgr.h"
#include "TervaloUtil/Tables/CQuestPair.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

namespace {

std::shared_ptr<CMainRole> TableRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The main role's answer, or the neutral one without a main role.
template <class T, class Question>
T TableAsk(Question question, T none) {
    // The local shared pointer keeps the role alive while the question runs. The result type T
    // comes from the fallback alone, which is why Name passes std::string() and not a literal.
    const std::shared_ptr<CMainRole> role = TableRole();
    return role ? question(*role) : none;
}

// The returned pointer owns nothing, and the role's shared pointer is let go on return, so use the
// result at once and do not store it.
const WarOfFogDataInfo* TableFog() {
    const std::shared_ptr<CMainRole> role = TableRole();
    return role ? role->GetCharInfo().m_waroffoginfo : nullptr;
}

CMapInfo* TableMapRecord(std::int32_t nMapID) {
    const WarOfFogDataInfo* fog = TableFog();
    // Null means no main role, no fog data or no record for this map; callers cannot tell which.
    return fog ? fog->GetMapInfoPair(nMapID) : nullptr;
}

}  // namespace

std::int32_t GameTableCommonPlayer::Prestige() const {
    return TableAsk([](const CMainRole& r) { return r.GetPrestige(); }, std::int32_t{0});
}

std::string GameTableCommonPlayer::Name() const {
    return TableAsk([](const CMainRole& r) { return r.Name(); }, std::string());
}

std::int32_t GameTableCommonPlayer::Sex() const {
    return TableAsk([](const CMainRole& r) { return r.Sex(); }, std::int32_t{0});
}

std::int32_t GameTableCommonPlayer::EventID() const {
    return TableAsk([](const CMainRole& r) { return r.GetEventID(); }, std::int32_t{0});
}

std::int32_t GameTableCommonPlayer::BagCount(std::int32_t nItemID) const {
    return TableAsk([nItemID](const CMainRole& r) { return r.GetItemCount(nItemID); }, std::int32_t{0});
}

bool GameTableCommonPlayer::HasMapRecord(std::int32_t nMapID) const { return TableMapRecord(nMapID) != nullptr; }

bool GameTableCommonPlayer::IsMapUnLock(std::int32_t nMapID) const {
    const WarOfFogDataInfo* fog = TableFog();
    // Asks the fog data directly and not the map record, so this answer and HasMapRecord are
    // separate questions.
    return fog != nullptr && fog->IsUnLock(nMapID);
}

bool GameTableCommonPlayer::IsMapFirstFullExplored(std::int32_t nMapID) const {
    const CMapInfo* record = TableMapRecord(nMapID);
    return record != nullptr && record->bDoneFirstFullExplore();
}

std::int32_t GameTableCommonPlayer::TopExploreMapID() const {
    const WarOfFogDataInfo* fog = TableFog();
    return fog ? fog->GetTopMapID() : 0;
}

bool GameTableCommonPlayer::IsOpenRank() const {
    return TableAsk([](const CMainRole& r) { return r.IsOpenRank(); }, false);
}

bool GameTableCommonPlayer::IsOpenSpeWeapon() const {
    return TableAsk([](const CMainRole& r) { return r.IsOpenSpeWeapon(); }, false);
}

bool GameTableCommonPlayer::IsTaskNpcShowByID(std::int32_t nNpcID) const {
    return TableAsk([nNpcID](const CMainRole& r) { return r.IsTaskNpcShowByID(nNpcID); }, false);
}

std::int32_t GameTableCommonPlayer::VersionByServerContorl() const {
    return GameState::GetInstance().VersionByServerContorl();
}

bool GameTableCommonPlayer::HasRoleData() const {
    const std::shared_ptr<CMainRole> role = TableRole();
    // Having a role is not enough: its base info must be present as well.
    return role && role->GetCharInfo().m_baseinfo != nullptr;
}

std::optional<bool> GameTableCommonPlayer::IsMapPointDone(std::int32_t nMapID, std::int32_t nPointID) const {
    CMapInfo* record = TableMapRecord(nMapID);
    // An empty answer means the map has no record, which differs from false, where the record
    // exists and the point is not done. Callers must test for a value before they use it.
    if (record == nullptr) return std::nullopt;
    return record->IsDone(nPointID);
}

bool GameTableCommonPlayer::IsExploreExPointDone(std::int32_t nPointID) const {
    const auto& maps = CWorldMapCfgTable::Instance();
    const auto row = maps ? maps->GetWorldMapCfgPair(GameState::GetInstance().CurMapID()) : nullptr;
    // Limited to the current map, and just when its row has the ExploreEx type; on another kind of
    // map the answer is false even if a point with that id is done there.
    if (!row || row->GetMapShowType() != eMapType_ExploreEx) return false;
    CMapInfo* record = TableMapRecord(row->m_nMapId);
    // Here a missing record gives plain false, unlike IsMapPointDone.
    return record != nullptr && record->IsDone(nPointID);
}

std::int64_t GameTableCommonPlayer::GameClock() const { return GameTime::Instance().GetGameTime(); }

std::int32_t GameTableCommonPlayer::QuestCount(std::int32_t nQuestID) const {
    return GameQuestMgr::GetInstance().GetQuestCount(nQuestID);
}

std::int32_t GameTableCommonPlayer::QuestsInProgress() const {
    return static_cast<std::int32_t>(GameQuestMgr::GetInstance().GetQuestInfo().size());
}

bool GameTableCommonPlayer::HaveQuestSects() const { return GameQuestMgr::GetInstance().HaveQuestSects(); }

std::int32_t GameTableCommonPlayer::SectsQuestID() const {
    const CQuestPair* row = nullptr;
    // The call fills row, so it must stand to the left of the null test and the read. Without a
    // sect quest, or with no row handed back, the id is 0.
    return GameQuestMgr::GetInstance().HaveQuestSects(&row) && row != nullptr ? row->m_nID : 0;
}

bool GameTableCommonPlayer::CheckFinishReq(const CQuestPair& quest) const {
    // The manager is asked by m_nQuestID, a different field from the m_nID that SectsQuestID
    // returns; the two should not be swapped.
    return GameQuestMgr::GetInstance().CheckFinishReq(quest.m_nQuestID);
}

bool GameTableCommonPlayer::HasMainHero() const { return GameHeroMgr::GetInstance().GetMainHero() != nullptr; }

std::int32_t GameTableCommonPlayer::MainHeroSects() const {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    // 0 is also the answer without a main hero; HasMainHero settles whether there is one.
    return hero ? hero->GetSects() : 0;
}
