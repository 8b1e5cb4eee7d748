/*
 * Switches a creature's visible parts off and on together and carries its state across the gap.
 * The state id saved in m_tempState at the hide is what the show pushes back as a command, so the
 * two calls work as a pair.
 */
#include "Tervalo/Creatures/CreatureHide.h"

#include <string>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

void PassVisibility(CBiology& creature, bool bVisible) {
    if (creature.m_taskEnt) creature.m_taskEnt->SetActive(bVisible);
    if (creature.m_footshadowEnt) creature.m_footshadowEnt->SetActive(bVisible);
    creature.SetActive(bVisible);
}

}  // namespace

bool CreatureHide::MapKeepsShown() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> map = scenes.GetMapData(scenes.GetCurSceneID());
    // Without map data the answer is false, so hiding is not held back.
    if (!map) return false;
    return map->uType == 1 || map->uType == 3 || map->uType == 4;
}

void CreatureHide::Apply(CBiology& creature, bool bNeedHide, std::string_view strLogName) {
    const std::int32_t start = UnManagedHelper::GetTickCount();
    creature.m_bNeedHide = bNeedHide;
    // A hide leaves m_bActive false, so the show after it activates.
    PassVisibility(creature, bNeedHide ? false : !creature.m_bActive);
    if (bNeedHide) {
        if (creature.m_curState) creature.m_tempState = creature.m_curState->m_StateID();
    } else if (creature.m_tempState != StateID_Null) {
        creature.PushCommand(creature.m_tempState);
    }
    const std::int32_t end = UnManagedHelper::GetTickCount();
    // A tick count that is not positive or did not advance is never logged, which also drops a
    // measurement broken by the counter wrapping.
    if (start > 0 && start < end && end - start >= GlobleConfig::FunsProcessDoneTime()) {
        DebugCustom::Log(std::string(strLogName) + "--Time:" + stage::IntegerToString(end - start) + "ms");
    }
}

// Going through Apply instead would overwrite m_tempState with whatever state is current now, and
// the later show would command the wrong one.
void CreatureHide::Reapply(CBiology& creature) { PassVisibility(creature, false); }
