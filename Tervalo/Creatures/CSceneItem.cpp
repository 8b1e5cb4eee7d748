// The story scenes' actor: its model from the story row, hiding, and the
// clip it repeats with its effect.

#include "Tervalo/Creatures/CSceneItem.h"

#include <any>
#include <utility>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CreatureHide.h"
#include "Tervalo/Creatures/CreatureModels.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CStoryTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

CSceneItem::CSceneItem(eSceneItemType type, std::uint64_t uId) : CBiology(uId), m_type(type) {
    m_classId = tEntity_Class_SceneItem;
}

float CSceneItem::CalcTimePerTile() {
    if (m_nMoveSpeedLevel <= 0) return kStillTimePerTile;
    // Whole milliseconds first, as the walking states' play speed does.
    return static_cast<float>(60000 / m_nMoveSpeedLevel) / 1000.0f;
}

bool CSceneItem::InitConfigureAndChangeModel() {
    const auto& stories = CStoryTable::Instance();
    m_pStoryPair = stories ? stories->GetStoryPair(m_nStoryID) : nullptr;
    // Without a row the set-up ends before it touches the model. The pointer stays null, so
    // SetName then leaves the name alone and GetConfigureID falls back to the base class.
    if (!m_pStoryPair) {
        DebugCustom::LogWarning("error storyid---" + stage::IntegerToString(m_nStoryID));
        return false;
    }
    // A model from an earlier set-up is shown again, not rebuilt.
    if (m_ent) {
        SetActive(true);
    } else {
        m_ent = CreatureModels::MakeBoneModel(*this, static_cast<std::uint32_t>(m_pStoryPair->m_nResID), m_pStoryPair);
    }
    if (m_ent) m_ent->SetUserString(CreatureUserString::LogicModelID, stage::IntegerToString(GetUid()));
    return true;
}

void CSceneItem::SetName() {
    if (m_pStoryPair) m_Name = m_pStoryPair->m_strName;
}

void CSceneItem::OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) {
    CBiology::OnEntityLoaded(entity, userObject);
    // Hidden before the model arrived: the loaded model is hidden too.
    if (m_bNeedHide) CreatureHide::Reapply(*this);
}

void CSceneItem::SetHide(bool bNeedHide, bool /*bNative*/) {
    if (m_bNeedHide == bNeedHide || CreatureHide::MapKeepsShown()) return;
    CreatureHide::Apply(*this, bNeedHide, "SceneItemHide");
}

std::uint32_t CSceneItem::GetConfigureID() {
    return m_pStoryPair ? static_cast<std::uint32_t>(m_pStoryPair->m_nid) : CBiology::GetConfigureID();
}

void CSceneItem::CheckAnim() {
    if (m_pRepeat_Anim && m_nRepeat_PlayCnt >= 1 && IsInited()) {
        const std::int64_t now = UnManagedHelper::HQ_TimeGetTime();
        // Limits the test for a finished clip to one per kRepeatCheckMs, so a clip that ends just
        // after a check waits for the next one before it restarts.
        if (now - m_lLastCheckTime >= kRepeatCheckMs) {
            m_lLastCheckTime = now;
            // A local copy holds the action for the calls below, whatever happens to the member.
            const ActionPtr action = m_pRepeat_Anim;
            if (!IsPlaying(action->strFull().Value())) {
                // Counted when a play starts, not when it ends: a count of 3 goes to 2, 1 and 0 at
                // three checks that find the clip stopped, and the clip is let go as soon as the
                // last play has started.
                --m_nRepeat_PlayCnt;
                ObjectState::SetAnimOnceTrigger(shared_from_this(), false);
                CBiology::SyncAction(action, false, nullptr);
                if (m_nRepeat_PlayCnt == 0) {
                    m_pRepeat_Anim.reset();
                    m_nRepeat_EffectID = -1;
                }
            }
        }
    }
    // Outside the time limit, so an effect request is looked at on every call, even with no clip
    // to repeat.
    CheckEffect();
}

void CSceneItem::CheckEffect() {
    // Looked up once there is a model and then kept; until a helper is found each call tries
    // again.
    if (m_ent && !m_pHelper) m_pHelper = stage::ComponentRef<GameObjectHelper>(m_ent->GetObjectHelper());
    GameObjectHelper* helper = m_pHelper.Get();
    if (!helper) return;
    const std::int32_t effect = helper->story_effectid();
    // Another clip's effect waits for its own actor's check.
    if (effect == 0 || effect != m_nRepeat_EffectID) return;
    GameEffectMgr::GetInstance().CreateBindEffect(static_cast<std::uint32_t>(effect), GetUid(), 0.0f, 1.0f, 1.0f);
    // Cleared once the effect is made, otherwise the next call would find the same request and
    // create it again.
    helper->story_clear();
}
