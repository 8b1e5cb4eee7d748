#pragma once
// The game's answers to what the developer console asks of the services
// that exist: the main role (money, silver, items, suits, maps, buffs,
// switches, HP, the bag and the warehouse), the fight numbers, the centre
// effect, the map-point state, the game clock, the verification puzzle, the
// login screen, the certification request and the treasure house.
// GameChatCommandLaterHost answers for the other parts: the hero roster and
// hero screens, the NPC dialogue and ask screens, the map plots and story
// clips, the quests and tasks, the world map, travel and renaming, the
// verified fight and the challenge tower.

#include "Tervalo/Settings/ChatCommandHost.h"

class GameChatCommandHost : public ChatCommandHost {
public:
    bool HasMainRole() override;
    void ShowFightNumber(std::int32_t n) override;
    void AddMoney(std::int32_t n) override;
    void AddSilver(std::int32_t n) override;
    std::int64_t AddItem(std::uint16_t nItemID, std::int32_t nCount) override;
    void SetItemQuality(std::int64_t lOnlyID, std::int32_t nQuality) override;
    std::optional<std::array<std::int32_t, 6>> SuitPieces(std::uint16_t nSuitID) override;
    void UnLockMap(std::int32_t nMapID) override;
    void UnLockMapEx(std::int32_t nMapID, std::int32_t nExplored) override;
    void AddBuffer(std::int32_t nStatusID) override;
    void StartBoom() override;
    void SetBoomStopMove() override;
    void SetOpenSwitch(std::int32_t nSwitch, bool bOn) override;
    void SetHPZero() override;
    void ClearBag() override;
    void ClearStoreBag() override;
    void SetRoleMoveSpeed(std::int32_t n) override;
    void SetMonsterRadius(std::int32_t n) override;
    void ClearMapPointInfo(std::int32_t nMapID) override;
    void ShowCenterEffect(std::int32_t nType) override;
    void AddTime(std::int32_t n) override;
    void SetTime(std::int32_t n) override;
    void TestVerifyBox() override;
    void ReqTapCert(const std::string& text) override;
    void LogOut() override;
    void ReqTHouseOpe(std::int32_t nOpe, std::int32_t nValue) override;
    void NeedUpdateUI() override;
};

class GameChatCommandLaterHost : public ChatCommandLaterHost {
public:
    std::int64_t SelectedHeroOnlyID() override;
    void AddExpToMainHero(std::int32_t n) override;
    void AddSpecificHero(std::int32_t nRowID) override;
    void AddHero(std::int32_t nHeroID) override;
    void DeleteHero(std::int32_t nHeroID) override;
    void ClearHeroes() override;
    void SetHeroesFullHP() override;
    void AddSkillToMainHero(std::int32_t nSkillID) override;
    void SetCanShowForget(bool bOn) override;
    void TryBattle() override;
    void TowerChallenge() override;
    void ShowTask(std::int32_t nTask, std::int32_t nStep) override;
    void ShowInPlot(std::int32_t nID) override;
    void PlayStory(const std::string& name) override;
    void TestDuBoAnim(bool bSuccess, bool bBig) override;
    void ResetTasks() override;
    void SetQuestState(std::int32_t nQuest, std::int32_t nState) override;
    void SelectWorldMap(std::int32_t nMapID) override;
    void ReqFlyToMap(std::int32_t nMapID) override;
    void ReqReName(const std::string& name) override;
    void CheckFightAttackQueue() override;
};
