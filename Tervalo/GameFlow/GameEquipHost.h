#pragma once
// The main town HUD's answers: the forge building opens the forging screen
// on the tab it names, and a tavern seat opens the common hero panel on its
// slot's hero. The HUD also reads the roster's main hero and the hero
// screens' red dots, opens the hero screens, the NPC dialogue and the wine
// house's heroes here, and the level gift, the secrets' and the treasure
// house's dots, the making screen, the level gift, the fund and the month
// cards.

#include "Tervalo/World/GameMainLogicHost.h"

class GameMainLogicGameHost : public GameMainLogicHost {
public:
    void ShowEquip(std::int32_t eType) override;
    // The roster and the hero screens (GameRosterAnswers.cpp).
    std::optional<MainHero> GetMainHero() override;
    std::optional<ShopHero> GetShopHeroByIndex(std::int32_t nSlot) override;
    void SetHeroDetailPage(std::int32_t eShowType) override;
    void ClearSelHero() override;
    void CloseHeroDetail() override;
    bool IsHaveOpeHero() override;
    bool IsHaveOpeSkill() override;
    bool IsHaveFightHero() override;
    // The NPC dialogue and ask screens.
    bool IsNpcChatShowEnd() override;
    void ShowNpcTask(std::int32_t nNpcID) override;
    void ShowBuildInfo(std::int32_t nBuildID) override;
    // The secrets' and the dig's dots.
    bool IsHaveLvUpSecret() override;
    bool HasFreeDig() override;
    // The stove, furnace and vat buildings open the making screen.
    void SetCurLiveSkillType(std::int32_t eType) override;
    // The growing building opens the life-skill screen's growing page.
    void ShowGrowList(std::int32_t nFrom, std::int32_t nTo, stage::SceneNode* field) override;
    void ShowWineHouseHero(std::int32_t nSlot) override;
    // The shelf the shop screen opens on.
    void SetShopType(std::int32_t eShelfType) override;
    // The tournament's reopening after a fight, answered in GameTournHost.cpp.
    bool IsNeedShowTourn() override;
    void ClearNeedShowTourn() override;
    void TournFightCall() override;
    // The quests and the task pool, answered in GameTaskPoolHost.cpp.
    void UpdateQuestTime() override;
    const CTaskInfo* GetMainTask() override;
    void FillTaskEntry(stage::SceneNode& entry, const CTaskInfo& task) override;
    void UpdateQuestEntryTime(stage::SceneNode& entry, const CQuestInfo& quest, const std::string& strTime) override;
    bool IsHaveFinishTask() override;
    bool IsHaveFinishAchieve() override;
    // The draw screen's page and the draw building's red dot.
    void SetTenConShowType(std::int32_t eShowType) override;
    bool TenConSkillHasAlert() override;
    // The level gift on offer and its screen, answered in GameRechargeAnswers.cpp.
    LevelGift GetLevelGiftInfo() override;
    std::string GetLevelRewardTime() override;
    void ShowLevelReward() override;
    // The fund's button and red dot and the month cards.
    bool IsShowFund() override;
    bool FundCheckAlert() override;
    void ShowCard(std::int32_t nCard) override;
};
