/*
 * Gives a crop its model and shows the effect of its plot's event. The crop id and growth state
 * must be set before InitConfigureAndChangeModel, which looks up the crop row and takes the model
 * from them. ShowEventEff replaces the current effect with the new event's, and m_uEffectOnlyID is
 * the one handle by which that effect is removed again, at the latest in Destroy.
 */
#include "Tervalo/LifeSkills/CGrow.h"

#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/BiologyEffectView.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CreatureModels.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/LifeSkills/GrowEvents.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CGrowPair.h"
#include "TervaloUtil/Tables/CGrowTable.h"
#include "Utilites/Logging/DebugCustom.h"

CGrow::CGrow(std::uint64_t uId) : CBiology(uId) {
    m_classId = tEntity_Class_Grow;
    m_childId = tEntity_Class_Grow;
}

CGrow::EventMark CGrow::EventMarkOf(std::int32_t nEventID) {
    const GrowEventRow* row = growevents::Of(nEventID);
    if (row == nullptr) return {};
    // The event row holds a pointer to a CommonXML member, so the effect id is read from the
    // configuration on each call.
    return {CommonXML::Instance().*(row->pEffect), row->nWorldTip};
}

void CGrow::Destroy() {
    // Goes before the base teardown, as it still calls OnEffectDestory on this creature.
    DeleteEventEffect();
    CBiology::Destroy();
}

bool CGrow::InitConfigureAndChangeModel() {
    const std::shared_ptr<CGrowTable>& grows = CGrowTable::Instance();
    m_pGrowPair = grows ? grows->GetGrowPair(m_nGrowID) : nullptr;
    if (!m_pGrowPair) {
        DebugCustom::LogError("error growid---" + stage::IntegerToString(m_nGrowID));
        return false;
    }
    // A crop that already has an entity keeps it and is only made active; the state chooses a
    // model just when there is none yet.
    if (m_ent) {
        if (!GetActive()) SetActive(true);
    } else {
        const std::int32_t resId = m_pGrowPair->GetModelIDByState(m_eCurState);
        if (resId < 1) {
            DebugCustom::LogWarning("CGrow: crop " + stage::IntegerToString(m_nGrowID) + " has no model for state " +
                                    stage::IntegerToString(static_cast<std::int32_t>(m_eCurState)));
            return false;
        }
        m_ent = CreatureModels::MakeBoneModel(*this, static_cast<std::uint32_t>(resId));
        DebugCustom::Log("CGrow: crop " + stage::IntegerToString(m_nGrowID) + " (uid " +
                         stage::IntegerToString(GetUid()) + ") in state " +
                         stage::IntegerToString(static_cast<std::int32_t>(m_eCurState)) + " takes model " +
                         stage::IntegerToString(resId));
    }
    if (!m_ent) {
        DebugCustom::LogWarning("CGrow m_ent null");
        return false;
    }
    m_ent->SetUserString(CreatureUserString::LogicModelID, stage::IntegerToString(GetUid()));
    return CBiology::InitConfigureAndChangeModel();
}

void CGrow::_InitNameModule() {
    SetName();
    // A second call reuses the name plate and only hides its parts again.
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    if (!m_NameModule) return;
    m_NameModule->ShowState(false);
    m_NameModule->IsShowName(false);
    m_NameModule->HideStatus(true);
}

void CGrow::DestoryPhotoObject(std::int32_t /*nStage*/) {
    if (m_copyEnt) DeleteModel(m_copyEnt);
}

void CGrow::ShowName(bool bShow) {
    if (m_NameModule) m_NameModule->IsShowName(bShow);
}

void CGrow::Update(float fTime, float fDeltaTime) { SetUpdateTime(fTime, fDeltaTime); }

void CGrow::ShowEventEff(std::int32_t nEventID) {
    DebugCustom::Log("种植特殊事件特效：" + stage::IntegerToString(nEventID));
    // The old effect goes before the lookup, so event 0 clears it and then ends at the effect id
    // check, with no new effect and no tip.
    DeleteEventEffect();
    const EventMark mark = EventMarkOf(nEventID);
    if (mark.nEffectID < 1) return;
    const stage::Vector3 pos = GetPos();
    BiologyEffectView view(*this);
    m_uEffectOnlyID = GameEffectMgr::GetInstance().CreateGrowBindEffect(static_cast<std::uint32_t>(mark.nEffectID),
                                                                        view, pos.x, pos.y, pos.z, 0.0f, 1.0f);
    const std::string text = LogicCommon::TableString(mark.nTipRow);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

void CGrow::DeleteEventEffect() {
    // An id of 0 means no effect is shown. The id is cleared after the deletion, so a repeated
    // call ends here.
    if (m_uEffectOnlyID == 0) return;
    OnEffectDestory(m_uEffectOnlyID);
    GameEffectMgr::GetInstance().DeleteEffect(m_uEffectOnlyID);
    m_uEffectOnlyID = 0;
}
