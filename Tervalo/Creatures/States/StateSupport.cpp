/*
 * Gives the creature states their helpers for grid cells, path timing, skill rows and the main
 * role. The cell tests end in the scene's block grid. TimePath joins the path's duration, its end
 * node and the play speed from WalkPlaySpeed, so that the walking clips keep pace with the tile
 * time.
 */
#include "Tervalo/Creatures/States/StateSupport.h"

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "Utilites/Core/HostSlot.h"

namespace creature_states {

bool IsBlockedCell(std::int32_t x, std::int32_t z) {
    return SceneManager::GetInstance().IsBlockInBlockSpace(x, z);
}

bool IsBlockedUnder(const stage::Vector3& pos) {
    // An x of 3.7 falls in cell 7; an x of -0.3 falls in cell 0, just as 0.3 does.
    return IsBlockedCell(static_cast<std::int32_t>(pos.x * 2.0f), static_cast<std::int32_t>(pos.z * 2.0f));
}

stage::Vector2 CellCentre(const SearchNode& node) { return SceneManager::BlockToWorldSpace(node.GetX(), node.GetY()); }

bool IsStraightStep(const SearchNode& from, const SearchNode& to) {
    return from.GetX() == to.GetX() || from.GetY() == to.GetY();
}

float StepTime(const SearchNode& from, const SearchNode& to, float fTimePerTile) {
    return IsStraightStep(from, to) ? fTimePerTile : fTimePerTile * 1.414f;
}

// The base speed must not be zero, being an integer divisor. A base speed of 120 gives 500, so a
// tile time of 0.5 plays at 1.0 and one of 0.25 at 2.0.
float WalkPlaySpeed(std::int32_t nBaseSpeed, float fTimePerTile) {
    // The first division is an integer one: a base speed of 7 gives 8.571.
    const std::int32_t perMille = 60000 / nBaseSpeed;
    return static_cast<float>(perMille) / 1000.0f / fTimePerTile;
}

PathTiming TimePath(CBiology& creature, AnimationAction& first, AnimationAction& second) {
    PathTiming t;
    t.fTimePerTile = creature.CalcTimePerTile();
    const SearchNode* last = nullptr;
    t.fTotal = creature.SyncTotalTime(t.fTimePerTile, last);
    // Copied, so the result does not depend on the path's own node; end stays empty when no last
    // node is given.
    if (last) t.end = *last;
    // With a base speed of zero both actions keep the play speed they had.
    if (const std::int32_t base = creature.GetBaseSpeed(); base != 0) {
        first.playSpeed = second.playSpeed = WalkPlaySpeed(base, t.fTimePerTile);
    }
    return t;
}

std::shared_ptr<const CSkillInfoPair> SkillInfoOf(std::int64_t lSkillID) {
    // Drops the high half: 4294967303, which is 2^32 + 7, gives row 7.
    auto infoId = static_cast<std::int32_t>(lSkillID & 0xFFFFFFFF);
    // A custom skill is presented by the rows of its icon.
    if (const std::optional<std::int32_t> icon = GameCustomSkillMgr::GetInstance().GetCustomSkillIcon(lSkillID)) {
        infoId = *icon;
    }
    const std::shared_ptr<CSkillInfoTable>& infos = CSkillInfoTable::Instance();
    return infos ? infos->GetSkillInfoPair(infoId) : nullptr;
}

std::shared_ptr<CBiology> MainRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

CMainRole* AsMainRole(CBiology& creature) {
    return creature.IsMainRole() ? dynamic_cast<CMainRole*>(&creature) : nullptr;
}

}  // namespace creature_states

namespace {
}  // namespace

