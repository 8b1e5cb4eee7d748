/*
 * Queues effect types and passes them to the effect control one per frame. The static calls act on
 * inst, the component that started last. A queued type doubles as the index into both the resource
 * names and the show times.
 */
#include "Tervalo/UI/CenterEffectUI.h"

#include <cstddef>

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

CenterEffectUI::~CenterEffectUI() {
    // A component started later may have taken inst over, and this one's end must not clear it.
    if (inst == this) inst = nullptr;
}

void CenterEffectUI::ReadSettings(const stage::SettingsReader& s) {
    if (s.Has("m_cen_effect")) m_cen_effect = s.GetComponentRef<UIEffectCtrl>("m_cen_effect");
    m_strResNameList = s.GetStrings("m_strResNameList");
    m_fEffectShowTime = s.GetFloats("m_fEffectShowTime");
    m_strNpcSelEffName = s.GetString("m_strNpcSelEffName");
}

void CenterEffectUI::OnStart() { inst = this; }

void CenterEffectUI::ShowEffect(int eType) {
    if (eType < 0 || eType >= e_effect_max || inst == nullptr) return;
    CenterEffectUI& c = *inst;
    const auto type = static_cast<std::size_t>(eType);
    UIEffectCtrl* effect = c.m_cen_effect.Get();
    // OnFrame indexes the name list without a test of its own, so only a type with a non-empty
    // name may be queued.
    if (type >= c.m_strResNameList.size() || effect == nullptr || c.m_strResNameList[type].empty()) return;
    if (stage::SceneNode* node = effect->Node(); node != nullptr && !node->ActiveSelf()) node->SetActive(true);
    c.m_listRes.push_back(eType);
    c.SetFrameWork(true);
}

void CenterEffectUI::ClearCenterEffect() {
    if (inst == nullptr) return;
    inst->m_listRes.clear();
    if (UIEffectCtrl* effect = inst->m_cen_effect.Get()) {
        effect->SetIsClearResName(true);
        effect->EndEffect();
    }
}

std::string CenterEffectUI::GetNpcSelEffName() { return inst ? inst->m_strNpcSelEffName : std::string(); }

void CenterEffectUI::OnFrame() {
    if (m_listRes.empty()) {
        // Nothing queued: out of the frame until ShowEffect queues a type.
        SetFrameWork(false);
        return;
    }
    UIEffectCtrl* effect = m_cen_effect.Get();
    // The queue is kept and the component stays in the pass, so the head is tried again next
    // frame.
    if (effect == nullptr) return;
    const std::int32_t head = m_listRes.front();
    const auto type = static_cast<std::size_t>(head);
    // With times {0, 1.5}, type 1 gets 1.5 s, while type 0 (not positive) and type 2 (no entry)
    // get the default.
    const float time = type < m_fEffectShowTime.size() && m_fEffectShowTime[type] > 0.0f ? m_fEffectShowTime[type]
                                                                                         : kDefaultShowTime;
    effect->AddCenterRes(m_strResNameList[type], time);
    if (head != e_effect_PlayerLevelUp) {
        m_listRes.pop_front();
    } else {
        // A queue of 2, 0, 1 hands over 2, then 0, and drops 1.
        m_listRes.clear();
    }
}
