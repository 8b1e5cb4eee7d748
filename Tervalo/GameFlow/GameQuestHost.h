#pragma once
// The game's answers to the quests: the main hero's level, sect and sect
// contribution, its genius share of sect points and the quest experience
// are the roster's, the quest talks, markers and NPC places the NPC
// manager's, the fight speed the main role's host's, the quest timers and
// list the main town HUD's and the task pool's, the main hero's skill levels
// and the hero rewards the roster's; the guide's questions are the guide's.

#include "Tervalo/Quests/QuestHost.h"

class GameQuestHost : public QuestHost {
public:
    bool HasMainHero() override;
    // The battle screen is shown.
    bool IsBattleScreenShown() override;
    bool IsNpcScreenShown() override;
    std::int32_t MainHeroLevel() override;
    std::int32_t MainHeroSects() override;
    std::int32_t MainHeroSectOffer() override;
    // The level of a learnt skill of the main hero; 0 for none.
    std::int32_t MainHeroSkillLevel(std::int32_t nSkillID) override;
    float MainHeroGeniusPointsPer() override;
    void AddExp_Quest(std::int32_t nExp) override;
    // The roster adds no hero from a table id alone: its heroes come from
    // server records, so the rewarded hero arrives with the server's
    // hero-added reply, which builds its skill lists and attributes.
    void AddHero(std::int32_t nHeroID) override;
    void CheckTimeScale(bool bValue) override;
    // The NPC manager.
    void ShowTalk(std::int32_t nTalkID, const CQuestPair& row) override;
    void UpdateNpcQuest() override;
    void UpdateMapPointNpcShow(const stage::OrderedMap<std::int32_t, bool>& shown) override;
    stage::Vector3 GetNpcPos(std::int32_t nNpcID) override;
    // The guide (GuideData), answered in GameGuideHost.cpp.
    void CheckGuide(std::int32_t nGuideType) override;
    void NeedCheck() override;
    bool IsGuiding() override;
    // The main town HUD's quest tracker and the task pool screen, answered
    // in GameTaskPoolHost.cpp.
    void UpDateQuestTime(const CQuestInfo& quest, const std::string& strNeedTime) override;
    void RefreshQuest(bool bValue) override;
};
