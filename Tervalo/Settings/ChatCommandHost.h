#pragma once
// What the developer console asks of the rest of the game. ChatCommandHost
// holds the services that exist (the main role, its packs and switches, the
// fight numbers, the centre effect, the game clock, the treasure house, the
// login screens); ChatCommandLaterHost those of the parts still
// to come (the hero roster and hero screens, the NPC dialogue, map plots and
// story clips, quests and tasks, the world map, travel and renaming, the
// verified fight, the challenge tower). The game installs its answers with HostSlot<...>::Set;
// until then each base stands in and does nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ChatCommandHost {
public:
    virtual ~ChatCommandHost() = default;

    // ---- the main role
    virtual bool HasMainRole() { return false; }
    // A fight number n over the main role (normal attack, the player's colour).
    virtual void ShowFightNumber(std::int32_t /*n*/) {}
    virtual void AddMoney(std::int32_t /*n*/) {}
    virtual void AddSilver(std::int32_t /*n*/) {}
    // One addition to the bag with tips; the new item's only id, -1 for none.
    virtual std::int64_t AddItem(std::uint16_t /*nItemID*/, std::int32_t /*nCount*/) { return -1; }
    // The bag's item of that only id takes the quality.
    virtual void SetItemQuality(std::int64_t /*lOnlyID*/, std::int32_t /*nQuality*/) {}
    // The six equipment ids of a suit row; nothing without a row.
    virtual std::optional<std::array<std::int32_t, 6>> SuitPieces(std::uint16_t /*nSuitID*/) { return std::nullopt; }
    virtual void UnLockMap(std::int32_t /*nMapID*/) {}
    // A new unlocked map record with its explored count, when the world-map
    // configuration has the map.
    virtual void UnLockMapEx(std::int32_t /*nMapID*/, std::int32_t /*nExplored*/) {}
    virtual void AddBuffer(std::int32_t /*nStatusID*/) {}
    // The map-start burst flag of the game logic.
    virtual void StartBoom() {}
    virtual void SetBoomStopMove() {}
    // Switches 9, 10 and 11 of "/OpenModel": the boss, the gambling NPC, the altar.
    virtual void SetOpenSwitch(std::int32_t /*nSwitch*/, bool /*bOn*/) {}
    virtual void SetHPZero() {}
    virtual void ClearBag() {}
    virtual void ClearStoreBag() {}
    virtual void SetRoleMoveSpeed(std::int32_t /*n*/) {}
    virtual void SetMonsterRadius(std::int32_t /*n*/) {}

    // ---- screens and services
    virtual void ClearMapPointInfo(std::int32_t /*nMapID*/) {}
    virtual void ShowCenterEffect(std::int32_t /*nType*/) {}
    virtual void AddTime(std::int32_t /*n*/) {}
    virtual void SetTime(std::int32_t /*n*/) {}
    virtual void TestVerifyBox() {}
    // Request 156 with the text; the text is a secret and is never logged.
    virtual void ReqTapCert(const std::string& /*text*/) {}
    virtual void LogOut() {}
    // Request 333 through the treasure house's requests.
    virtual void ReqTHouseOpe(std::int32_t /*nOpe*/, std::int32_t /*nValue*/) {}
    // The screens' refresh flag.
    virtual void NeedUpdateUI() {}
};

class ChatCommandLaterHost {
public:
    virtual ~ChatCommandLaterHost() = default;

    // ---- the hero roster and the hero screens
    // The only id of the hero selected in the hero screens, 0 for none.
    virtual std::int64_t SelectedHeroOnlyID() { return 0; }
    virtual void AddExpToMainHero(std::int32_t /*n*/) {}
    // The fixed hero of the row, added to the roster and shown in its detail screen.
    virtual void AddSpecificHero(std::int32_t /*nRowID*/) {}
    // A hero added by id, its skills and attributes rebuilt.
    virtual void AddHero(std::int32_t /*nHeroID*/) {}
    // The hero deleted and the hero screens' selection cleared.
    virtual void DeleteHero(std::int32_t /*nHeroID*/) {}
    virtual void ClearHeroes() {}
    virtual void SetHeroesFullHP() {}
    // The skill to the main hero at level 1, maximum level 100.
    virtual void AddSkillToMainHero(std::int32_t /*nSkillID*/) {}
    // Switch 8 of "/OpenModel".
    virtual void SetCanShowForget(bool /*bOn*/) {}
    virtual void TryBattle() {}
    // The challenge tower's challenge button.
    virtual void TowerChallenge() {}

    // ---- NPCs, story, quests and tasks
    virtual void ShowTask(std::int32_t /*nTask*/, std::int32_t /*nStep*/) {}
    virtual void ShowInPlot(std::int32_t /*nID*/) {}
    virtual void PlayStory(const std::string& /*name*/) {}
    virtual void TestDuBoAnim(bool /*bSuccess*/, bool /*bBig*/) {}
    virtual void ResetTasks() {}
    virtual void SetQuestState(std::int32_t /*nQuest*/, std::int32_t /*nState*/) {}

    // ---- the world map, travel, renaming and the verified fight
    virtual void SelectWorldMap(std::int32_t /*nMapID*/) {}
    virtual void ReqFlyToMap(std::int32_t /*nMapID*/) {}
    virtual void ReqReName(const std::string& /*name*/) {}
    virtual void CheckFightAttackQueue() {}
};
