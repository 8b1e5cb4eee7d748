/*
 * Makes, reuses and drives the plates shown for creatures, each a scene node with a name part and
 * a state part beneath it. The registered instance's root serves as the template: new plates are
 * cloned from it, and removed ones wait in lnkPool until CreateBiologyHUD hands them out again.
 * FindParts must have found the two parts before the forwarding calls have an effect; a call for a
 * part that is absent does nothing. The pool, the name counter s_handle and the change counter
 * s_writes are shared by the plates, and s_writes rises when a plate's kept state changes.
 */
#include "Tervalo/Creatures/BiologyHUDLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureStateCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

// ---- plate life ----

BiologyHUDLogic::Ptr BiologyHUDLogic::CreateBiologyHUD() {
    // Without a registered instance that has a root there is no template, and the result is null
    // even when the pool holds plates.
    BiologyHUDLogic* registered = GetInstance();
    stage::SceneNode* tmpl = registered ? registered->GetRootObj() : nullptr;
    if (!tmpl) return nullptr;
    Ptr plate;
    if (!lnkPool.empty()) {
        // Remove adds at the back and this takes from the front, so the plate that has waited
        // longest is reused first.
        plate = lnkPool.front();
        lnkPool.pop_front();
        // A pooled plate still has the part pointers from its earlier use, so its state part can
        // be put back to a full bar before FindParts runs.
        if (UISceneCreatureStateCtrl* state = plate->m_BiologyUI.m_uiCreatureStateCtrl) {
            if (stage::SceneNode* panel = state->m_transPanel.Get()) panel->SetActive(true);
            state->UpdatePlayerHpInfo(1.0f, 0);
        }
    } else {
        plate = CreateLogicModule();
        stage::SceneNode* root = stage::World::GetInstance().Instantiate(*tmpl, tmpl->Parent());
        // Failing here leaves s_handle and s_writes unchanged.
        if (!root) return nullptr;
        // s_handle also rises when a plate is reused, and a reused plate keeps its old name, so
        // the numbers can have gaps: a first new plate is scene_creature0, a reuse then moves the
        // counter from 1 to 2, and the next new plate is scene_creature2.
        root->SetName("scene_creature" + stage::IntegerToString(s_handle));
        root->GetPlacement().SetLocalPosition(tmpl->GetPlacement().LocalPosition());
        root->GetPlacement().SetLocalScale(tmpl->GetPlacement().LocalScale());
        root->GetPlacement().SetLocalRotation(tmpl->GetPlacement().LocalRotation());
        plate->m_RootObj = stage::NodeRef(root);
        plate->m_strRootName = root->Name();
    }
    stage::SceneNode* root = plate->GetRootObj();
    // Remove switched a pooled plate's root off, so it has to be turned on again here.
    if (root && !root->ActiveSelf()) root->SetActive(true);
    plate->FindParts();
    plate->bVisible = true;
    ++s_handle;
    ++s_writes;
    return plate;
}

// Forgets the last shown height and name visibility, so the next UpdateShowPos and IsShowName
// reach the parts even with the values used before. Part pointers already set are kept; only empty
// ones are searched for.
void BiologyHUDLogic::FindParts() {
    ++s_writes;
    m_shownHeight.reset();
    m_nameShown.reset();
    stage::SceneNode* root = GetRootObj();
    if (!root) return;
    if (!m_BiologyUI.m_uiCreatureNameCtrl) {
        m_BiologyUI.m_uiCreatureNameCtrl = root->GetComponentInChildren<UISceneCreatureNameCtrl>(true);
    }
    if (!m_BiologyUI.m_uiCreatureStateCtrl) {
        m_BiologyUI.m_uiCreatureStateCtrl = root->GetComponentInChildren<UISceneCreatureStateCtrl>(true);
    }
}

// Resets both parts, hides the plate and returns it to the pool, then clears the caller's own
// pointer. The registered instance is never pooled or switched off, because its root is the
// template for the others.
void BiologyHUDLogic::Remove(Ptr& plate) {
    if (!plate) return;
    if (UISceneCreatureNameCtrl* name = plate->m_BiologyUI.m_uiCreatureNameCtrl) name->Reuse();
    if (UISceneCreatureStateCtrl* state = plate->m_BiologyUI.m_uiCreatureStateCtrl) state->Reuse();
    BiologyHUDLogic* registered = GetInstance();
    if (registered && plate.get() != registered) {
        stage::SceneNode* tmpl = registered->GetRootObj();
        if (stage::SceneNode* root = plate->GetRootObj()) {
            // Back under the template's parent, where new clones are also placed.
            if (tmpl) root->SetParent(tmpl->Parent(), false);
            root->SetActive(false);
        }
        // The pool takes its copy of the pointer before the reset below, so the plate outlives the
        // caller's reference.
        lnkPool.push_back(plate);
    }
    plate->bVisible = false;
    ++s_writes;
    plate.reset();
}

// Destroys the nodes of pooled plates only; plates still in use are not touched. The nodes are
// reached through the plates, so the pool is emptied last.
void BiologyHUDLogic::UnInitLogic() {
    for (const Ptr& plate : lnkPool) {
        if (stage::SceneNode* root = plate->GetRootObj()) stage::World::GetInstance().Destroy(root);
    }
    lnkPool.clear();
}

// Unlike UnInitLogic this drops the pooled plates without destroying their nodes. Numbering starts
// again at scene_creature0.
void BiologyHUDLogic::ResetStatics() {
    lnkPool.clear();
    s_handle = 0;
}

// ---- name part ----

#define WITH_NAME(call)                                                                   \
    do {                                                                                  \
        if (UISceneCreatureNameCtrl* name = m_BiologyUI.m_uiCreatureNameCtrl) name->call; \
    } while (false)

// On a plate without a name part WITH_NAME drops the call, and nothing is stored to be applied
// once a part is found.
void BiologyHUDLogic::CreateCreatureName(const std::string& strName, const std::string& strColor,
                                         const stage::Vector3& pos) {
    WITH_NAME(CreateName(strName, strColor, pos));
}
void BiologyHUDLogic::ChangeCreatureName(const std::string& strName) { WITH_NAME(ChangeName(strName)); }
void BiologyHUDLogic::ChangeCreatureName(const std::string& strName, const std::string& strColor) {
    WITH_NAME(ChangeName(strName, strColor));
}
void BiologyHUDLogic::SetNameColor(const std::string& strColor) { WITH_NAME(SetNameColor(strColor)); }
void BiologyHUDLogic::SetNameColor(const stage::Colour& colour) { WITH_NAME(SetNameColor(colour)); }
void BiologyHUDLogic::SetNameScale(int size) { WITH_NAME(SetNameScale(size)); }
void BiologyHUDLogic::CreateMasterName(const std::string& strName, const std::string& strColor,
                                       const stage::Vector3& pos) {
    WITH_NAME(CreateMasterName(strName, strColor, pos));
}
void BiologyHUDLogic::CreateTitle(const std::string& strTitle, bool bPic, bool bInBattle, bool bTexture) {
    WITH_NAME(CreateTitle(strTitle, bPic, bInBattle, bTexture));
}
void BiologyHUDLogic::HideTitle(bool bHide) { WITH_NAME(HideTitle(bHide)); }
void BiologyHUDLogic::SetBattleIcon(bool bShow) { WITH_NAME(SetBattleIcon(bShow)); }
void BiologyHUDLogic::HideStatus(bool bHide) { WITH_NAME(HideStatus(bHide)); }
bool BiologyHUDLogic::IsShowStatus() const {
    const UISceneCreatureNameCtrl* name = m_BiologyUI.m_uiCreatureNameCtrl;
    return name && name->IsShowStatus();
}
void BiologyHUDLogic::SetStatusPic(int index, const std::string& strSprite, bool bShow) {
    WITH_NAME(SetStatusPic(index, strSprite, bShow));
}
void BiologyHUDLogic::ShowStatusEff(bool bShow) { WITH_NAME(ShowStatusEff(bShow)); }
void BiologyHUDLogic::SetStatusEffPic(const std::string& strSprite) { WITH_NAME(SetStatusEffPic(strSprite)); }
void BiologyHUDLogic::ClearStateEffect() { WITH_NAME(ClearStateEffect()); }
void BiologyHUDLogic::IsShowName(bool bShow) {
    // After FindParts m_nameShown is empty and equals neither true nor false, so the first call
    // gets through whichever value it brings. Repeats of the same value stop here and leave
    // s_writes alone.
    if (m_nameShown == bShow) return;
    m_nameShown = bShow;
    ++s_writes;
    WITH_NAME(SetVisable(bShow));
}

#undef WITH_NAME

void BiologyHUDLogic::InverseSilder(bool bFlip, bool bSideways) {
    // Clearing the height lets the next UpdateShowPos place the flipped parts again even at an
    // unchanged height.
    m_shownHeight.reset();
    ++s_writes;
    if (UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl) state->InverseSilder(bFlip, bSideways);
    if (UISceneCreatureNameCtrl* name = m_BiologyUI.m_uiCreatureNameCtrl) name->InverseSilder(bFlip, bSideways);
}

void BiologyHUDLogic::UpdateShowPos() { UpdateShowPos(UISceneCreatureNameCtrl::ShowHeight()); }

void BiologyHUDLogic::UpdateShowPos(float height) {
    // The height only decides whether to place the parts again; it is not handed to them. A call
    // with 2.0 after one with 2.0 does nothing, while 2.5 places both parts and is remembered.
    if (m_shownHeight == height) return;
    m_shownHeight = height;
    ++s_writes;
    if (UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl) state->UpdateShowPos();
    if (UISceneCreatureNameCtrl* name = m_BiologyUI.m_uiCreatureNameCtrl) name->UpdateShowPos();
}

// ---- state part ----

stage::SceneNode* BiologyHUDLogic::GetStateObject(const std::string& strName, const stage::Vector3& pos) {
    UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl;
    if (!state) return nullptr;
    // The result is kept even when null. UpdateStatePos and UpdateHPInfo do nothing until this has
    // returned an object, so it has to be called before them.
    m_stateTrans = state->GetStateObject(strName, pos);
    return m_stateTrans;
}

void BiologyHUDLogic::UpdateStatePos(const stage::Vector3& pos) {
    UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl;
    if (state && m_stateTrans) state->UpdatePlayerStatePos(pos);
}

void BiologyHUDLogic::UpdateHPInfo(float fRatio, std::int32_t nMax) {
    UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl;
    if (state && m_stateTrans) state->UpdatePlayerHpInfo(fRatio, nMax);
}

void BiologyHUDLogic::ShowState(bool bShow) {
    UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl;
    if (!state) return;
    // A plate that keeps its state bar hidden (an NPC's) is checked again
    // only when some plate's kept state changed.
    const bool before = state->IsShowState();
    state->SetShowState(bShow);
    // The part's own answer before and after is compared, not bShow, so a request that changes
    // nothing there is not counted.
    if (state->IsShowState() != before) ++s_writes;
}

bool BiologyHUDLogic::IsShowState() const {
    const UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl;
    return state && state->IsShowState();
}

// ---- the plate itself ----

void BiologyHUDLogic::SetNameVisible(bool bShow) {
    stage::SceneNode* root = GetRootObj();
    // bVisible is compared rather than the node's active flag, which is why CreateBiologyHUD and
    // Remove set it too. Switching the root hides or shows the name and state parts together.
    if (!root || bShow == bVisible) return;
    root->SetActive(bShow);
    bVisible = bShow;
    ++s_writes;
}

void BiologyHUDLogic::SetScale(float fFactor) {
    // A zero m_vecScale means the base is not yet taken. It is read once from the template's local
    // scale and then kept, so later changes to the template's scale have no effect on it.
    if (m_vecScale == stage::Vector3(0.0f)) {
        BiologyHUDLogic* registered = GetInstance();
        const stage::SceneNode* tmpl = registered ? registered->GetRootObj() : nullptr;
        if (!tmpl) return;
        m_vecScale = tmpl->GetPlacement().LocalScale() / 360.0f;
    }
    // A larger factor gives a smaller plate: a template scale of 360 makes a base of 1, and a
    // factor of 2 then sets 0.5. fFactor is a divisor and must not be zero.
    if (stage::SceneNode* root = GetRootObj()) root->GetPlacement().SetLocalScale(m_vecScale / fFactor);
}

// Registers nothing unless the state part is found and already has its m_StateObject, so it
// belongs after both are in place.
void BiologyHUDLogic::RegisterAllEventNotify() {
    UISceneCreatureStateCtrl* state = m_BiologyUI.m_uiCreatureStateCtrl;
    stage::SceneNode* obj = state ? state->m_StateObject.Get() : nullptr;
    if (!obj) return;
    UIMessageManager::GetInstance().AddClickNotify(obj, [this](stage::SceneNode* o) { EventNotify_StateClick(o); });
}

void BiologyHUDLogic::EventNotify_StateClick(stage::SceneNode* obj) {
    if (obj) DebugCustom::Log(obj->Name() + "执行了控件的相应函数");
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kBiologyHUDLogicStandingReset = ResetRegistry::Standing(&BiologyHUDLogic::ResetStatics);
