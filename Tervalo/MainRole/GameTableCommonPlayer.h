#pragma once
// The game's view of the player for the shared table rules: the player
// manager's main role (its base block's name and sex, its prestige, bag,
// map records, switches, event and task NPCs) and the shared state's feature
// version; the quest states, the quests in progress, the sect quest and the
// finish requirements are the quest manager's. Without a main role every
// answer is the base's. The main hero and the roster's heroes keep the base's
// answers.

#include "TervaloUtil/Common/TableCommonPlayer.h"

class GameTableCommonPlayer : public TableCommonPlayer {
public:
    // The roster's main hero and its sect.
    bool HasMainHero() const override;
    std::int32_t MainHeroSects() const override;
    std::int32_t Prestige() const override;
    std::string Name() const override;
    std::int32_t Sex() const override;
    std::int32_t EventID() const override;

    std::int32_t QuestCount(std::int32_t nQuestID) const override;
    std::int32_t QuestsInProgress() const override;
    bool HaveQuestSects() const override;
    std::int32_t SectsQuestID() const override;
    bool CheckFinishReq(const CQuestPair& quest) const override;

    std::int32_t BagCount(std::int32_t nItemID) const override;
    bool HasMapRecord(std::int32_t nMapID) const override;
    bool IsMapUnLock(std::int32_t nMapID) const override;
    bool IsMapFirstFullExplored(std::int32_t nMapID) const override;
    std::int32_t TopExploreMapID() const override;
    bool IsOpenRank() const override;
    bool IsOpenSpeWeapon() const override;
    bool IsTaskNpcShowByID(std::int32_t nNpcID) const override;
    std::int32_t VersionByServerContorl() const override;

    bool HasRoleData() const override;
    std::optional<bool> IsMapPointDone(std::int32_t nMapID, std::int32_t nPointID) const override;
    bool IsExploreExPointDone(std::int32_t nPointID) const override;
    std::int64_t GameClock() const override;
};
