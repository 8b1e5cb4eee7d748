#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CSkillInfoRow.h"
#include "Tervalo/Creatures/States/AttackState.h"

// Apart from the state: the creature's row kind and the skill table's name
// the same enumeration differently.
bool SyncSkillAction(CBiology& creature, const std::shared_ptr<AnimationAction>& action, bool bCombo,
                     std::int64_t lSkillId, std::int32_t nObjectType) {
    auto row = std::make_shared<CSkillInfoRow>();
    row->m_lSkillId = lSkillId;
    row->m_nObjectType = nObjectType;
    return creature.SyncAction(action, bCombo, row);
}

namespace {
// One row serves every fill: the fill reads it and keeps nothing of it.
const std::shared_ptr<CSkillInfoRow> kFillRow = std::make_shared<CSkillInfoRow>();
}  // namespace

void FillSkillTargets(CBiology& creature, std::int64_t lSkillId, std::int32_t nObjectType, std::int32_t nHitPoint,
                      const std::shared_ptr<CBiology>& fixedTarget) {
    const std::shared_ptr<CSkillInfoRow>& row = kFillRow;
    row->m_lSkillId = lSkillId;
    row->m_nObjectType = nObjectType;
    creature.FillTargets(nObjectType, row, -1, static_cast<std::uint32_t>(nHitPoint), 0.0f, 0.0f, fixedTarget);
}
