#pragma once
// The main town HUD's answers: a tavern seat opens the common hero panel on
// its slot's hero, and the HUD opens the NPC dialogue and ask screens and
// reads the tracker's main task, the fund's button and every red dot here.

#include "Tervalo/World/GameMainLogicHost.h"

class GameMainLogicGameHost : public GameMainLogicHost {
public:
    // The hero screens' red dots (GameRosterAnswers.cpp).
    bool IsHaveOpeHero() override;
    bool IsHaveOpeSkill() override;
    bool IsHaveFightHero() override;
    // The NPC dialogue and ask screens.
    void ShowNpcTask(std::int32_t nNpcID) override;
    void ShowBuildInfo(std::int32_t nBuildID) override;
    // The secrets' and the dig's dots.
    bool IsHaveLvUpSecret() override;
    bool HasFreeDig() override;
    void ShowWineHouseHero(std::int32_t nSlot) override;
    // The quests and the task pool, answered in GameTaskPoolHost.cpp.
    const CTaskInfo* GetMainTask() override;
    void FillTaskEntry(stage::SceneNode& entry, const CTaskInfo& task) override;
    void UpdateQuestEntryTime(stage::SceneNode& entry, const CQuestInfo& quest, const std::string& strTime) override;
    bool IsHaveFinishTask() override;
    bool IsHaveFinishAchieve() override;
    // The draw building's red dot.
    bool TenConSkillHasAlert() override;
    // The fund's button and red dot, answered in GameRechargeAnswers.cpp.
    bool IsShowFund() override;
    bool FundCheckAlert() override;
};
