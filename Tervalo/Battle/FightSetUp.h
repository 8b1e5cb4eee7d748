#pragma once
// The battle's set-up on a loaded fight map: the fight scene's formation
// markers, both sides on their three-by-three grids with their pets, the
// fight's two sides and time line, the current-turn marker, and the fight
// clock once every fighter's model has loaded. Which fighters stand depends
// on the kind of fight: a replayed server fight, an arena, cart or
// tournament replay, or a map fight whose monsters come from the
// verification or from the map fight's rivals (GameState::CurBattleRival).
// The state machine calls it when a fight map's show type becomes fight and
// when a fighter's model is ready; the fight's count-down end is the hub's
// (GameTransitions).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Fight/CTimeManger.h"
#include "Fight/CTurnBased.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/NodeRef.h"
#include "Utilites/Core/InstanceHolder.h"

class CFightingLV2;
class CMonster;
class SArenaHeroInfo;

namespace stage {
class SceneNode;
}

class FightSetUp : public InstanceHolder<FightSetUp> {
public:
    // The tag of the fight scene's markers; the current-turn marker's name.
    static constexpr const char* kFightTitleTag = "FightTitle";
    static constexpr const char* kCurFightTitleName = "ParticleSystem";
    // The countdown of an ordinary fight, and the start time a fight gets
    // when none was set.
    static constexpr float kFightLimitSeconds = 300.0f;
    static constexpr float kDefaultFightStartTime = 20.0f;
    // Pets stand beside their fighters: own side (x + 0.66 + 0.53, z), added
    // in that order in single precision, rival side (x - 1, z + 1).
    static constexpr float kOwnPetOffsetX1 = 0.66f;
    static constexpr float kOwnPetOffsetX2 = 0.53f;
    // The current-turn marker stands this high over the cell.
    static constexpr float kCurTitleRaise = 0.5f;
    static constexpr float kCurTitleLocalZ = 0.065f;

    // The whole set-up when a fight map's show type becomes fight; false
    // (nothing done) in the first game, whose fight is the opening clip's.
    bool LoadBattleTeam();
    // Reads the scene's markers; places the role between markers 2 and 12.
    void LoadTeamFlag(bool bReset);
    void ResetBattleTeam() { LoadTeamFlag(true); }
    // Both sides by fight kind; a server fight without its record waits.
    void LoadTeamMember();
    void LoadServerFightHero();
    void LoadTournHero();
    void LoadBattleHero();
    void LoadServerFightRival();
    void LoadArenaRival();
    void LoadServerMonsterRival();
    using RivalTeam = stage::OrderedMap<std::int32_t, std::int32_t>;
    void LoadBattleRival(const RivalTeam& rivals);
    // A fighter's pet beside it; nothing without main role or fighter.
    void LoadBattlePet(CMonster& fighter, std::int32_t nPetID, std::int64_t lPetOnlyID, bool bRed);
    // The rival side's skill cool-downs from their monster rows; nothing in
    // cart and tournament fights.
    static void ApplyPhalanx(const CFightingLV2* pAttacker, const CFightingLV2* pTarget);
    // False without markers or without this one.
    bool GetFightTitle(std::int32_t nIndex, float& x, float& z) const;
    static void GetNineGrid(std::int32_t& x, std::int32_t& y, std::int32_t nIndex);
    // The formation point of a record position: cell p - 1 (p - 10 above 9).
    static stage::Vector2 PhalanxPoint(std::int32_t nPosition);
    // The current-turn marker goes to the acting fighter's cell.
    void UpdateFightTitle(const CTurnBased::CElement& element);
    void AddNeedLoadFightModel(std::uint64_t uId) { m_lstNeedLoadFightModel.push_back(uId); }
    // A fighter's model has loaded; the fight starts with the last one.
    void CheckStartFightTime(std::uint64_t uId);
    void CheckFightAttackQueue();
    static void ServerFightOverCommand();
    // The fight's countdown and the hub's countdown-end call-back.
    static void FightLimitTime(float fSeconds);
    // The generic end-of-fight cut-scenes of a scene, unless the fight's
    // map point has its own; the entry of a fight map loads them, the next
    // land change drops them.
    static void PreLoadCut(std::uint32_t uSceneID);
    static void DestroyPreLoadCut();
    const std::map<std::int32_t, stage::Vector3>& FightTitles() const { return g_VecFightTitle; }
    stage::SceneNode* CurFightTitle() const { return g_goCurFightTitle.Get(); }
    const std::vector<std::uint64_t>& NeedLoadFightModels() const { return m_lstNeedLoadFightModel; }
    const std::vector<std::uint64_t>& FightModelsInited() const { return m_lstFightModelInited; }

private:
    struct FighterPlan;
    std::shared_ptr<CMonster> PlaceFighter(const FighterPlan& plan);
    // An arena record's fighter (its skills, cool-down and pet) on its side.
    void PlaceArenaFighter(FighterPlan& plan, const SArenaHeroInfo& info, bool bRed);
    static void InstallArenaAttackQueue(const CTimeManger::AttackQueue& queue);
    std::map<std::int32_t, stage::Vector3> g_VecFightTitle;
    stage::NodeRef g_goCurFightTitle;
    std::vector<std::uint64_t> m_lstNeedLoadFightModel;
    std::vector<std::uint64_t> m_lstFightModelInited;
};
