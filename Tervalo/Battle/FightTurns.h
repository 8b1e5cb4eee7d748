#pragma once
// The turn rules of the running fight's two queues: each queued element
// becomes a turn, an approach walk and a skill of the creatures in the
// world, and the side is released again once its action is over. Beside
// them the target rules the attack states ask. It holds no state: the
// current elements are the shared state's (GameState), the fight is the
// hub's battle core's (GameState::RunningFight).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Fight/CTurnBased.h"
#include "Stage/math/Vectors.h"

class CBiology;
class Fight;
struct CSkillData;

class FightTurns {
public:
    // The formation kinds whose team positions are laid out by a table.
    enum CampFlag : std::int32_t {
        eCamp_Zero = 0,
        eCamp_One = 1,
        eCamp_Two = 2,
        eCamp_Triangle = 3,
        eCamp_Square = 4,
        eCamp_FivePointedStar = 5,
        eCamp_Hexagram = 6,
        eCamp_Max = 7,
    };
    using TurnElement = CTurnBased::CElement;
    // The skill used when an approach walk ends without a queued element.
    static constexpr std::int64_t kFallbackSkillID = 1800;
    // Both queues' command callbacks go to DoneAttackCommand and
    // DoneAttackCommand_Hero (the battle core's set-up); nothing without a
    // fight.
    static void InstallTurnCommands(::Fight* fight);
    // The fight queue's action: turn, walk into reach, use the skill.
    static void DoneAttackCommand(const TurnElement& element);
    // Where an attacker walks before its skill: none when it strikes at once
    // (an ally skill, a monster's long-range skill, or within nReach on the
    // ground); else 1.8 times both interaction radii short of the target.
    static std::optional<stage::Vector3> ApproachGoal(const stage::Vector3& from, const stage::Vector3& to,
                                                      float fRadii, std::int32_t nObjectType, bool bLongRange,
                                                      bool bMonster, std::int32_t nReach);
    // The hero queue's action: paused for the player, or played at once.
    // The main role's avatar acting on the element is the battle screen's
    // (MainBattleLogic::AutoUseSkill).
    static void DoneAttackCommand_Hero(const TurnElement& element);
    // The end of an approach walk: the queued skill, or the fallback one.
    static void MoveToPosCallBack(CBiology* creature, bool bArrived);
    static bool IsTargetCanCalcDamge(CBiology* attacker, const std::shared_ptr<CBiology>& target,
                                     const std::shared_ptr<CSkillData>& data);
    // Keeps only the valid targets of the creature for the skill.
    static void CheckByIsValidTarget(std::vector<std::shared_ptr<CBiology>>& list, CBiology* creature,
                                     const std::shared_ptr<CSkillData>& data);
    // An aura (by id, 0 for none) reaches any target unless attacker,
    // target and aura are all given; then the target must be valid.
    static bool IsTargetCanApplyAuras(CBiology* attacker, const std::shared_ptr<CBiology>& target,
                                      std::uint32_t aurasId);
    // The skill's target cap is not applied on the client.
    static void CheckBySkillMaxTargetNum(std::vector<std::shared_ptr<CBiology>>& /*list*/, CBiology* /*creature*/,
                                         const std::shared_ptr<CSkillData>& /*data*/) {}
    // The balance of a skill's targets leaves the list as it is: the list
    // when the creature (or the skill data) is given, else none.
    static const std::vector<std::shared_ptr<CBiology>>* GetSkillBalanceBiology(
        const std::vector<std::shared_ptr<CBiology>>& list, CBiology* creature, std::int64_t skillId,
        std::int32_t skillLevel, std::int32_t castKind);
    static const std::vector<std::shared_ptr<CBiology>>* GetSkillBalanceBiology(
        const std::vector<std::shared_ptr<CBiology>>& list, CBiology* creature, const std::shared_ptr<CSkillData>& data,
        std::int32_t castKind, float defaultX, float defaultZ);
    static std::int32_t GetCampPosIndex(CampFlag eKind, std::int32_t nIndex);
    // The nearest pet within the radius, else the nearest player, else the
    // nearest monster; none without a source.
    static std::shared_ptr<CBiology> GetNearestBiology(const std::shared_ptr<CBiology>& source, float fRadius);
};
