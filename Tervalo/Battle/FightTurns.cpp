// The turn rules of the running fight's two queues and the target rules
// (FightTurns.h).

#include <array>
#include <string>

#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Battle/FightTurns.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureEnums.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSpecialPassiveTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// What a turn needs of its skill: whom it targets and whether it strikes
// from afar.
struct TurnSkill {
    // Holds an eSkill_SkilObjectType value as a plain number, because custom skills store it that
    // way while table rows are converted from text.
    std::int32_t nObjectType = 0;
    bool bLongRange = false;
};

// Custom skills are looked up first, and a custom id without its entry does not fall back to the
// table. Nothing found gives nullopt, on which the caller releases the turn. The table's ids are
// 32 bits wide, hence the cast.
std::optional<TurnSkill> FindTurnSkill(std::int64_t lSkillID) {
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID);
        if (custom == nullptr) return std::nullopt;
        return TurnSkill{custom->nSkillObjectType, custom->bIsLongRange};
    }
    const std::shared_ptr<CSkillTable>& table = CSkillTable::Instance();
    const auto row = table ? table->GetSkillPair(static_cast<std::int32_t>(lSkillID)) : nullptr;
    if (!row) return std::nullopt;
    return TurnSkill{static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(row->m_strSkilObjectType)),
                     row->m_bIsLongRange};
}

// The battle screen's card animation of the acting fighter.
void ShowBattleAnim(std::uint64_t uAttackerID) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->ShowBattleAnim(uAttackerID);
}

// ApproachGoal asks this so that a fighter whose skill is aimed at these kinds casts from its own
// cell.
bool IsAllyKind(std::int32_t nObjectType) {
    return nObjectType == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_WoFangDanTi) ||
           nObjectType == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_WoFangQuanTi);
}

// With ids 12 and 34 the text ends in "12TargetID=34".
std::string MissingText(const char* head, std::uint64_t uAttacker, std::uint64_t uTarget) {
    return std::string(head) + std::to_string(uAttacker) + "TargetID=" + std::to_string(uTarget);
}

}  // namespace

void FightTurns::InstallTurnCommands(::Fight* fight) {
    if (fight == nullptr) return;
    // The two queues get different handlers: one walks and strikes by itself, the other pauses the
    // fight for a hero's skill. The handlers capture nothing, so they keep no fight alive.
    fight->TurnBased().SetDoneAttackCommandFun([](const TurnElement& e) { DoneAttackCommand(e); });
    fight->TurnBased_Hero().SetDoneAttackCommandFun([](const TurnElement& e) { DoneAttackCommand_Hero(e); });
}

void FightTurns::DoneAttackCommand(const TurnElement& element) {
    // An empty element is ignored before the marker or the stored turn can change.
    if (element.IsEmpty()) return;
    FightSetUp::GetInstance().UpdateFightTitle(element);
    // Stored before the walk because MoveToPosCallBack gets no element of its own and reads the
    // skill from here on arrival.
    GameState::GetInstance().TurnBaseElementByMonster(element);

    const std::shared_ptr<CBiology> attacker = CreatureWorld::FindBiology(element.m_nAttackerID);
    const std::shared_ptr<CBiology> target = CreatureWorld::FindBiology(element.m_nTargeterID);
    // One of the two is gone, so the turn cannot be played. The time line is released, and a fight
    // replayed from a record is also told to skip this attack, the server fight being asked before
    // the arena. Without the release the queue would stay on this turn.
    if (!attacker || !target) {
        GameState::GetInstance().ResetTimeManger(false);
        if (ServerFightMgrEx::Instance().IsCanServerFight()) {
            ServerFightMgrEx::Instance().CheckSkipAttack();
        } else if (CMonster::IsArenaFight()) {
            ArenaFightMgr::Instance().CheckSkipAttack();
        }
        DebugCustom::LogError(
            MissingText("士兵找不到攻击对象或攻击目标!AttackerID=", element.m_nAttackerID, element.m_nTargeterID));
        return;
    }
    // A missing skill or formula data would leave the side paused until the
    // countdown ends the fight: the side is released, so the next fighter acts.
    const std::optional<TurnSkill> skill = FindTurnSkill(element.m_nSkillID);
    const std::shared_ptr<CFormularData> data = attacker->GetFormularData();
    if (!skill || !data || !data->m_charother) {
        DebugCustom::LogError("no skill or fight data for the turn of " + std::to_string(element.m_nAttackerID) +
                              ", skill " + std::to_string(element.m_nSkillID));
        GameState::GetInstance().ResetTimeManger(false);
        return;
    }
    // Set before the skill is used, so the attack's kind is already in the attacker's fight data
    // when the cast begins.
    data->m_charother->m_eAttackSkillType = static_cast<eSelSkillType>(element.m_nCurAttSkillIndex);

    // False stands for this queue's pause; the hero queue's handler passes true. It comes after
    // the checks above, so a turn that cannot be played never starts it.
    if (::Fight* fight = GameState::GetInstance().RunningFight()) fight->StartPause(false);
    attacker->SetTarget(target);
    attacker->FaceToLockTarget(target);
    // The two radii are added, so larger creatures stop further from each other.
    const std::optional<stage::Vector3> goal =
        ApproachGoal(attacker->GetPos(), target->GetPos(), attacker->fInteractiveRadius + target->fInteractiveRadius,
                     skill->nObjectType, skill->bLongRange, attacker->IsMonster(),
                     CommonXML::Instance().CheckDistanceInBattle);
    if (goal) {
        // The skill is not used here: the call-back casts it once the walk ends. Only the x and z
        // of the goal are used.
        attacker->MoveToPos(goal->x, goal->z, eCM_mouse, -1,
                            [](CBiology* creature, bool bArrived) { MoveToPosCallBack(creature, bArrived); }, false);
        // Only a CMonster has its pet follow to the goal; for other attackers the cast gives null
        // and the step is skipped.
        if (auto* monster = dynamic_cast<CMonster*>(attacker.get())) monster->CheckPetFollowInBattle(goal->x, goal->z);
        ShowBattleAnim(element.m_nAttackerID);
        return;
    }
    // Without a goal the attacker is near enough or needs no approach, so it casts at once from
    // where it stands.
    attacker->UseSkill(element.m_nSkillID, static_cast<std::uint32_t>(element.m_nSkillLevel), 0, false);
    ShowBattleAnim(element.m_nAttackerID);
}

// Gives the point to walk to, or nullopt to cast in place. With reach 3, radii 1, from (0, 0, 0)
// and to (10, 0, 0), the squared distance 100 exceeds 9; the direction is about (-1, 0, -0.001),
// so the goal lies 1.8 before the target, near (8.2, 0, -0.002).
std::optional<stage::Vector3> FightTurns::ApproachGoal(const stage::Vector3& from, const stage::Vector3& to,
                                                             float fRadii, std::int32_t nObjectType, bool bLongRange,
                                                             bool bMonster, std::int32_t nReach) {
    // A long-range skill spares only monsters the walk; any other attacker with such a skill still
    // approaches.
    if (IsAllyKind(nObjectType) || (bMonster && bLongRange)) return std::nullopt;
    const float dx = from.x - to.x;
    const float dz = from.z - to.z;
    const auto reach = static_cast<float>(nReach);
    // Squares are compared to avoid a root, and height is left out. A distance equal to the reach
    // counts as near enough: at reach 3, a target 3 away is struck without a walk.
    if (!(dx * dx + dz * dz > reach * reach)) return std::nullopt;
    const stage::Vector3 dir = stage::vec::Normalized(from - (to + stage::Vector3{0.01f, 0.0f, 0.01f}));
    return to + dir * fRadii * 1.8f;
}

void FightTurns::DoneAttackCommand_Hero(const TurnElement& element) {
    ::Fight* fight = GameState::GetInstance().RunningFight();
    // Without a running fight there is nothing to pause, so the turn is not stored either.
    if (element.IsEmpty() || fight == nullptr) return;
    GameState::GetInstance().TurnBasedElement(element);
    // The pause is set before the automatic skill is tried. With automatic use off, nothing is
    // cast here and the stored element remains for later use.
    fight->StartPause(true);
    if (GameState::GetInstance().IsAutoUseHeroSkill()) MainBattleLogic::AutoUseSkill(element);
}

// Whether the walk reached its goal is ignored, so the skill is cast even after a walk that was
// cut short. Without a creature nobody can finish the turn, so the time line is released instead.
void FightTurns::MoveToPosCallBack(CBiology* creature, bool /*bArrived*/) {
    if (creature == nullptr) {
        DebugCustom::LogError("pBiology == null，ResetTimeManger");
        GameState::GetInstance().ResetTimeManger(false);
        return;
    }
    if (GlobleConfig::m_bLogAllState) DebugCustom::Log("士兵Step3");
    // Reads the turn that DoneAttackCommand stored before the walk. If none is stored, the
    // fallback skill at level 1 keeps the turn from ending without an action.
    if (const auto& element = GameState::GetInstance().TurnBaseElementByMonster()) {
        creature->UseSkill(element->m_nSkillID, static_cast<std::uint32_t>(element->m_nSkillLevel), 0, false);
    } else {
        creature->UseSkill(kFallbackSkillID, 1, 0, false);
    }
}

bool FightTurns::IsTargetCanCalcDamge(CBiology* attacker, const std::shared_ptr<CBiology>& target,
                                            const std::shared_ptr<CSkillData>& data) {
    // Anything missing means no damage, the reverse of IsTargetCanApplyAuras below.
    if (attacker == nullptr || !target || !data) return false;
    return attacker->IsValidTarget(target, false, data);
}

void FightTurns::CheckByIsValidTarget(std::vector<std::shared_ptr<CBiology>>& list, CBiology* creature,
                                            const std::shared_ptr<CSkillData>& data) {
    if (list.empty()) return;
    // Filters the caller's list in place and keeps the order of the rest. Without skill data or a
    // creature the condition holds for every entry, so the list ends up empty.
    std::erase_if(list, [&](const std::shared_ptr<CBiology>& entry) {
        return !(data && creature != nullptr && entry && creature->IsValidTarget(entry, false, data));
    });
}

bool FightTurns::IsTargetCanApplyAuras(CBiology* attacker, const std::shared_ptr<CBiology>& target,
                                             std::uint32_t aurasId) {
    // Missing creatures or an aura id of 0 count as allowed; only a full set of arguments is
    // really checked. That check passes no skill data, so it does not depend on a skill.
    if (attacker == nullptr || !target || aurasId == 0) return true;
    return attacker->IsValidTarget(target, false, nullptr);
}

const std::vector<std::shared_ptr<CBiology>>* FightTurns::GetSkillBalanceBiology(
    const std::vector<std::shared_ptr<CBiology>>& list, CBiology* creature, std::int64_t /*skillId*/,
    std::int32_t /*skillLevel*/, std::int32_t /*castKind*/) {
    // Hands back the caller's own list unfiltered, so the pointer is good only as long as that
    // list lives. Callers must expect null when there is no creature.
    return creature != nullptr ? &list : nullptr;
}

const std::vector<std::shared_ptr<CBiology>>* FightTurns::GetSkillBalanceBiology(
    const std::vector<std::shared_ptr<CBiology>>& list, CBiology* /*creature*/, const std::shared_ptr<CSkillData>& data,
    std::int32_t /*castKind*/, float /*defaultX*/, float /*defaultZ*/) {
    // This overload depends on the skill data instead of the creature; a null creature does not
    // matter here.
    return data ? &list : nullptr;
}

std::shared_ptr<CBiology> FightTurns::GetNearestBiology(const std::shared_ptr<CBiology>& source, float fRadius) {
    if (!source) return nullptr;
    // The kinds are asked in a fixed order, and the first hit wins: a pet 5 away is returned even
    // if a monster stands 1 away. "Nearest" therefore holds only within one kind.
    if (auto pet = GamePetMgr::GetInstance().GetNearestBiology(source, fRadius)) return pet;
    if (auto player = GamePlayerMgr::GetInstance().GetNearestBiology(source, fRadius)) return player;
    return GameMonsterMgr::GetInstance().GetNearestBiology(source, fRadius);
}

std::int32_t FightTurns::GetCampPosIndex(CampFlag eKind, std::int32_t nIndex) {
    // Each table moves the index on by two places and wraps round: in the six-place one 3 gives 5
    // and 4 gives 0, in the five-place one 3 gives 0.
    static constexpr std::array<std::int32_t, 6> kHexagram{2, 3, 4, 5, 0, 1};
    static constexpr std::array<std::int32_t, 5> kStar{2, 3, 4, 0, 1};
    const auto at = [nIndex](const auto& table) {
        // The sign is tested before the cast to an unsigned size. An index outside the table gives
        // 0, which is also a valid place, so callers cannot tell the two apart.
        return nIndex >= 0 && static_cast<std::size_t>(nIndex) < table.size() ? table[static_cast<std::size_t>(nIndex)]
                                                                              : 0;
    };
    if (eKind == eCamp_Hexagram) return at(kHexagram);
    if (eKind == eCamp_FivePointedStar) return at(kStar);
    return 0;
}
