#pragma once
// The game's answers to the tutorial guide and to those who ask it: the
// main hero and the roster are the hero manager's, the maps, bag and life
// skills the main role's, the arrow and trigger zones the main town HUD's,
// the step targets those of the screens that exist (the formation, roster,
// world map, learn-skill, hero detail skills page and bag screens, the NPC
// ask screen, the life-skill growing page), the simulated events the hub's,
// the overlay GuideLogic's (GameGuideOverlay.cpp). The making screen's
// targets keep the base's answers until that screen exists.

#include "Tervalo/Quests/GuideHost.h"

class GameGuideHost : public GuideHost {
public:
    bool HasMainHero() override;
    std::int32_t MainHeroLevel() override;
    std::int32_t MainHeroSkillCount() override;
    std::int32_t MainHeroSelSkillCount() override;
    std::int32_t MainHeroWaiGongSelSkillCount() override;
    std::int32_t MainHeroEquipCount() override;
    std::int32_t MainHeroMaxSelSkillLevel() override;
    bool MainHeroHasSkill(std::int32_t nSkillID) override;
    bool MainHeroIsSelSkill(std::int32_t nSkillID) override;
    bool MainHeroHasAddPoint() override;
    bool MainHeroWaiGongLvlUpSkill(bool bCheck) override;
    bool MainHeroCanLearnSkill(std::int32_t nItemID) override;
    std::int32_t HeroCount() override;
    std::int32_t FightHeroCount() override;
    std::int32_t NormalHeroCount() override;
    bool FightHeroHasPoints(std::int32_t nPoints) override;

    bool IsGuideShown() override;
    void ShowGroup(const GuideShowArgs& args) override;
    void SetShowTime(std::int32_t nSeconds) override;
    void ClearShowTime() override;
    void HideGuide() override;

    bool HasMainRole() override;
    bool IsInGame() override;
    std::int32_t EnterBuildID() override;
    std::int32_t GrowExp() override;
    std::int32_t CookExp() override;
    std::int32_t SpeedUpLevel() override;
    bool HasMap(std::int32_t nMapID) override;
    float MapExplored(std::int32_t nMapID) override;
    bool MapFirstExplored(std::int32_t nMapID) override;
    bool IsMapUnlocked(std::int32_t nMapID) override;
    std::int32_t CurMapID() override;
    std::int32_t ItemCount(std::int32_t nItemID) override;
    bool HasSkillBook(bool bWaiGong) override;

    bool IsNpcScreenShown() override;
    bool IsBattleScreenShown() override;
    void ShowTask(std::int32_t nTaskID) override;
    std::int32_t ScreenType(const std::string& strLogic) override;
    bool ScreenRootTag(std::int32_t nType, std::string& tag) override;
    void ShowScreen(std::int32_t nType) override;

    // The learn-skill screen's cell of a skill, the hero detail skills page's
    // cell of a skill (its first cell for another), the bag's first cell of
    // an item id.
    stage::SceneNode* GetLearnSkillByID(std::int32_t id) override;
    stage::SceneNode* GetStudySkill(std::int32_t id) override;
    stage::SceneNode* GetSelItem(std::int32_t n) override;
    stage::SceneNode* GetGoSearchFoodObj(std::int32_t n) override;
    stage::SceneNode* GetWorldMap(std::int32_t n) override;
    stage::SceneNode* GetEnterBuildObject(std::int32_t n) override;
    stage::SceneNode* GetBuildObject(std::int32_t n) override;
    // The draw screen's one-draw button and the tutorial's flag on its request.
    stage::SceneNode* GetOneOpeBtn() override;
    void SetGuideOneOpe() override;
    stage::SceneNode* GetEmptyHeroPos() override;
    stage::SceneNode* GetCanFightHero(std::int32_t n) override;
    stage::SceneNode* GetHeroPosObjByIndex(std::int32_t n) override;
    stage::SceneNode* GetNpcOperationObj(std::int32_t n) override;
    stage::SceneNode* GetMainHeroInfoObj() override;
    stage::SceneNode* GetAddPointHeroObj(std::int32_t n) override;
    // The life-skill growing page's plots and first item cell.
    stage::SceneNode* GetFirstGrowOpeBtn(std::int32_t n, bool bClick) override;
    stage::SceneNode* GetFirstGrowItem() override;
    // The making screen's first bag material, and the drag root of the
    // making screen when it is shown, else the life-skill screen's.
    stage::SceneNode* GetCookMat() override;
    void ShowDragRoot() override;

    stage::SceneNode* GetBuildColliderObj(std::int32_t nBuildID) override;
    stage::SceneNode* GetFlyColliderObj(std::int32_t nFlyMapID) override;
    bool ShowGuildArrowObj(stage::SceneNode* target) override;
    stage::SceneNode* GetGuideArrowObject() override;
    void CheckDistance() override;
    void PointerPress() override;

    void SimulateClick(stage::SceneNode* target) override;
    void SimulateDrop(stage::SceneNode* source, stage::SceneNode* target) override;
    std::int64_t CollectOnlyID(std::int32_t nCollectID) override;

    // The guide's host.
    static void Install();
};
