/*
 * Draws one guide step above the other screens and hands the player's tap or drop back to
 * GuideData. InitLogic comes first, because it finds the hole node that placing, masking and
 * following rely on. ShowGroup then stores the step's nodes, sizes and mode, lays out hole, masks,
 * effect and bubble, and turns the per-frame work on. UpdateUI keeps the hole on its target,
 * applies the visibility flag in scene mode, counts down the wait and turns the per-frame work off
 * once idle. A tap or drop hides the overlay before GuideData moves on, so a step shown in reply
 * stays visible.
 */
#include "Tervalo/Quests/GuideLogic.h"

#include <cmath>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/UiCollider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Largest distance in x and y, both inclusive, between the hole and the next step's building at
// which CheckGuideIsCanNext still lets the step be skipped.
constexpr float kSkipDx = 50.0f;
constexpr float kSkipDy = 80.0f;
// Label widths for the centred and the left-aligned text of ShowBubble.
constexpr int kWideLabel = 340;
constexpr int kLeftLabel = 220;

template <class W>
stage::SceneNode* GuideNodeOf(W* w) {
    return w ? w->Node() : nullptr;
}

// Switches the node off and on so that it picks up changed values. The node ends active even if it
// was hidden before, so callers must not use it on something that has to stay hidden.
void Redraw(stage::SceneNode* n) {
    if (n == nullptr) return;
    n->SetActive(false);
    n->SetActive(true);
}

// Compares the node's own flag first, so that calls made on each frame do not toggle a node
// already in the wanted state.
void ShowNode(stage::SceneNode* n, bool bShow) {
    if (n != nullptr && n->ActiveSelf() != bShow) n->SetActive(bShow);
}

// Moves node to the world position of at, then flattens its local z and adds
// the offset.
void PlaceOn(stage::SceneNode& node, const stage::SceneNode& at, const stage::Vector3& offset) {
    // The two nodes may have different parents, so the position is carried over in world space and
    // read back as local. The offset is therefore in the units of the node's own parent.
    node.GetPlacement().SetWorldPosition(at.GetPlacement().WorldPosition());
    stage::Vector3 p = node.GetPlacement().LocalPosition();
    p.z = 0.0f;
    node.GetPlacement().SetLocalPosition(p + offset);
}

// Fractions are cut off, so a size of 80.9 gives a width of 80. A node without a widget is left as
// it is.
void SizeWidget(stage::SceneNode& node, const stage::Vector3& size) {
    if (auto* w = node.GetComponent<stage::Widget>()) {
        w->SetWidth(static_cast<int>(size.x));
        w->SetHeight(static_cast<int>(size.y));
    }
}

void TriggerBox(stage::SceneNode& node, const stage::Vector3& size) {
    if (auto* box = node.GetComponent<stage::UiCollider>()) {
        box->SetBoxSize(size);
        box->SetTrigger(true);
    }
}

// The marker of a mask takes the hole's local x and y; the mask's material
// the hole's shape around it.
void UpdateMask(stage::TextureImage* mask, stage::ImageSprite* marker, stage::SceneNode* hole, float fRadius,
                const stage::Vector3& size) {
    if (mask == nullptr || hole == nullptr) return;
    const std::shared_ptr<stage::UiMaterial> mat = mask->GetOrCreateMaterial();
    if (mat == nullptr) return;
    const stage::Vector3 at = hole->GetPlacement().LocalPosition();
    stage::Vector3 p{at.x, at.y, 0.0f};
    // The marker keeps its own z, and only x and y come from the hole. Without a marker the mask
    // is still cut at the hole's position.
    if (stage::SceneNode* m = GuideNodeOf(marker)) {
        p.z = m->GetPlacement().LocalPosition().z;
        m->GetPlacement().SetLocalPosition(p);
    }
    mat->SetFloat(GuideLogic::kMaskType, fRadius > 0.0f ? 0.0f : 1.0f);
    mat->SetVector(GuideLogic::kOrigin, GuideMaskOrigin(p.x, p.y, fRadius, size));
    // The material's values are set before this, so the mask comes back with the new hole.
    Redraw(mask->Node());
}

}  // namespace

// A hole at (100, 50) with radius 40 gives (100, 55, 40, 0). With radius 0 and size (80, 60) it
// gives the edges (60, 20, 140, 80). The radius decides alone: size is ignored as soon as it is
// above 0.
stage::Vector4 GuideMaskOrigin(float x, float y, float fRadius, const stage::Vector3& size) {
    if (fRadius > 0.0f) return {x, y + 5.0f, fRadius, 0.0f};
    return {x - size.x / 2.0f, y - size.y / 2.0f, x + size.x / 2.0f, y + size.y / 2.0f};
}

void GuideLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    if (GetRootObj() != nullptr) m_GuildUI = LogicView::Attach<GuideUI>(*this);
    if (GuideUI* ui = GetUI()) {
        stage::SceneNode* hole = GuideNodeOf(ui->GetSprite_GuildCutOutBgObject());
        RegisterButtons({{hole, [this](stage::SceneNode* o) { Sprite_GuildCutOutBgOnButtonClick(o); }}});
        if (hole != nullptr) {
            UIMessageManager::GetInstance().AddDragEndNotify(
                hole, [this](stage::SceneNode* src, stage::SceneNode* dst) { OnDragItemToGuide(src, dst); });
        }
        // Kept as a reference and not a bare pointer, so later users ask for the node each time
        // and must handle null.
        m_pButtonTsf = stage::NodeRef(hole);
    }
    GuideData::GetInstance().InitGuideCollectInfo();
}

void GuideLogic::UpdateUI(float /*fTime*/, float fDTime) {
    UpdateGuideVisable();
    CheckButtonPos();
    if (m_fTotalTime > 0.0f) {
        m_fTotalTime -= fDTime;
        if (m_fTotalTime <= 0.0f) {
            // Cleared before the next step is asked for, so a new wait set during that call is not
            // wiped out. With 0.5 left and a frame of 0.6 the time falls to -0.1, is set to 0 and
            // the step call runs once.
            m_fTotalTime = 0.0f;
            GuideData::GetInstance().ShowGuideStep(false, true);
        }
    }
    // Hidden, with no scene target and no show time left, the pass has
    // nothing to do until a target is set, a time given or the overlay shown.
    if (!m_bScenePos && m_fTotalTime <= 0.0f && !IsShow()) SetFrameWork(false);
}

// Found on first use and then kept. While the screen or its effect node is absent nothing is
// stored, and the next call looks again, so callers must handle null.
UIEffectCtrl* GuideLogic::EffectCtrl() {
    if (!m_pEffectCtrl) {
        GuideUI* ui = GetUI();
        stage::SceneNode* eff = ui ? ui->GetTexture_GuildEffectObject() : nullptr;
        if (eff != nullptr) m_pEffectCtrl = stage::ComponentRef<UIEffectCtrl>(eff->GetComponent<UIEffectCtrl>());
    }
    return m_pEffectCtrl.Get();
}

// This form fixes two flags: the guide index is not saved and the step is not in scene mode, so
// the hole takes taps and the mask is shown.
void GuideLogic::ShowGroup(const GuideShowArgs& a) {
    ShowGroup(a.target, a.nGuideID, a.strEffName, false, a.nShowGuild, a.strTips, false, a.vecSize, a.vecPos,
              a.vecPosEx, a.fEffScale, a.fRadius, a.bShowBg, a.drag, a.vecDragSize, a.fDragRadius);
}

void GuideLogic::ShowGroup(stage::SceneNode* target, std::int32_t nGuildIndex, const std::string& strEffectName,
                           bool bIsSaveGuildIndex, std::int32_t nShowType, const std::string& strTips,
                           bool bScenePos, const stage::Vector3& vecSize, const stage::Vector3& vecGuidPos,
                           const stage::Vector3& vecGuidPosEx, float fEffScale, float fRadius, bool bShowBg,
                           stage::SceneNode* objDragBegin, const stage::Vector3& vecDragSize, float fDragRadius) {
    m_objDragBegin = stage::NodeRef(objDragBegin);
    // A null reference alone cannot tell a source that was never given from one destroyed later.
    // This flag keeps the difference for LostNode, as m_bHadTarget does for the target.
    m_bHadDrag = objDragBegin != nullptr;
    m_vecDragSize = vecDragSize;
    m_fDragRadius = fDragRadius;
    m_pBuild = nullptr;
    m_bShowGuide = true;
    m_bScenePos = bScenePos;
    SetFrameWork(true);
    // From here on the target is needed. Without one the earlier target, hole and bubble stay as
    // they were, while the drag fields and mode above have already changed.
    if (target == nullptr) return;

    m_vecGuideSize = vecSize;
    m_vecPosEx = vecGuidPosEx;
    m_fRadius = fRadius;
    m_pTargetTsf = stage::NodeRef(target);
    m_bHadTarget = true;

    GuideUI* ui = GetUI();
    stage::SceneNode* hole = m_pButtonTsf.Get();
    if (hole != nullptr) {
        TriggerBox(*hole, vecSize);
        PlaceOn(*hole, *target, m_vecPosEx);
        SizeWidget(*hole, vecSize);
        DebugCustom::Log("GuideLogic: the guide's hole over " + target->Path());
    }
    // The order matters: the two mask updates read the local positions of the hole and the drag
    // hole, so both must be placed first.
    ShowDragButton(objDragBegin, vecDragSize);
    UpdateGuidePos();
    UpdateGuideExPos();

    if (hole != nullptr) {
        auto* box = hole->GetComponent<stage::UiCollider>();
        if (box != nullptr) {
            // In scene mode the hole only marks a spot, so its collider and button are off and it
            // takes no taps.
            box->SetEnabled(!m_bScenePos);
            if (!m_bScenePos) box->SetTrigger(true);
        }
        if (auto* button = hole->GetComponent<stage::PushButton>()) button->SetEnabled(!m_bScenePos);
        Redraw(hole);
    }

    if (UIEffectCtrl* eff = EffectCtrl()) {
        // Scale and effect name change while the effect is off, so enabling it starts from the new
        // values.
        eff->SetEnabled(false);
        eff->UIEffectScale = stage::Vector3(fEffScale);
        eff->strResName = strEffectName;
        eff->SetEnabled(true);
    }
    ShowBubble(target, nShowType, strTips, vecGuidPos);
    if (ui != nullptr) ShowNode(GuideNodeOf(ui->GetSprite_GuideMaskBgObject()), bShowBg);
    if (bIsSaveGuildIndex) GuideData::GetInstance().SetGuildQuestID(nGuildIndex);

    // A scene step must not cover another open screen. It stays stored but hidden, and
    // UpdateGuideShow raises the flag again once no other screen is open.
    if (m_bScenePos && GameUIManager::GetInstance().IsOpenOtherUI(this)) {
        m_bShowGuide = false;
        SetVisible(false);
        return;
    }
    m_bShowGuide = true;
    SetVisible(true);
    // The result is not used here. The call counts for its side effect: if the target is the world
    // arrow and this is the last step, the guide is stored as finished as soon as it is shown.
    CheckGuideIsCanNext();
}

void GuideLogic::ShowDragButton(stage::SceneNode* objDragBegin, const stage::Vector3& vecDragSize) {
    GuideUI* ui = GetUI();
    stage::SceneNode* drag = ui ? GuideNodeOf(ui->GetSprite_GuideDragBgObject()) : nullptr;
    if (drag == nullptr) return;
    // The frozen copy of an earlier step goes first: one copy per hole.
    std::vector<stage::SceneNode*> old;
    for (const auto& child : drag->Children()) old.push_back(child.get());
    for (stage::SceneNode* child : old) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        stage::World::GetInstance().Destroy(child);
    }
    if (objDragBegin != nullptr) {
        TriggerBox(*drag, vecDragSize);
        PlaceOn(*drag, *objDragBegin, stage::Vector3(0.0f));
        stage::SceneNode* copy = stage::World::GetInstance().Instantiate(*objDragBegin, drag);
        if (copy != nullptr) {
            copy->SetActive(true);
            // The copy is only a picture: its own collider and button are off, so the drag hole
            // beneath takes the input.
            if (auto* box = copy->GetComponent<stage::UiCollider>()) box->SetEnabled(false);
            if (auto* button = copy->GetComponent<stage::PushButton>()) button->SetEnabled(false);
            copy->GetPlacement().SetLocalPosition(stage::Vector3(0.0f));
        }
    }
    SizeWidget(*drag, vecDragSize);
}

// Needs a target that is not null, which ShowGroup has checked. The last digit of nShowType picks
// how the background is mirrored, and values from 10 up select the left-aligned, narrower text. So
// 13 mirrors both axes with a left label 220 wide, and 2 mirrors nothing with a centred label 340
// wide.
void GuideLogic::ShowBubble(stage::SceneNode* target, std::int32_t nShowType, const std::string& strTips,
                            const stage::Vector3& vecGuidPos) {
    m_vecGuidePos = vecGuidPos;
    GuideUI* ui = GetUI();
    if (ui == nullptr) return;
    if (stage::SceneNode* info = ui->GetGuildInfoObject()) PlaceOn(*info, *target, stage::Vector3(0.0f));
    if (stage::SceneNode* bg = GuideNodeOf(ui->GetSprite_GuildBgObject())) {
        stage::Vector3 s = bg->GetPlacement().LocalScale();
        // Signs are set on the absolute scale, so a mirroring left by an earlier step is not
        // flipped back by the next one. Other last digits keep the scale as it stands.
        const float x = std::fabs(s.x);
        const float y = std::fabs(s.y);
        switch (nShowType % 10) {
            case 1: s.x = -x; s.y = y; break;
            case 3: s.x = -x; s.y = -y; break;
            case 2:
            case 4: s.x = x; s.y = y; break;
            default: break;
        }
        bg->GetPlacement().SetLocalScale(s);
    }
    if (stage::TextLabel* label = ui->GetLabel_GuildDescObject()) {
        const bool bLeft = nShowType >= 10;
        label->SetPivot(bLeft ? stage::Pivot::Left : stage::Pivot::Center);
        label->SetWidth(bLeft ? kLeftLabel : kWideLabel);
        label->SetText(strTips);
        label->Node()->GetPlacement().SetLocalPosition(vecGuidPos);
    }
}

void GuideLogic::UpdateGuidePos() {
    GuideUI* ui = GetUI();
    if (ui == nullptr) return;
    stage::TextureImage* mask = ui->Get2DSprite_GuideObject();
    ShowNode(GuideNodeOf(mask), !m_bScenePos);
    // Must return before UpdateMask, whose redraw would switch the hidden mask on again.
    if (m_bScenePos) return;
    UpdateMask(mask, ui->GetSprite_GuidePosObject(), m_pButtonTsf.Get(), m_fRadius, m_vecGuideSize);
}

void GuideLogic::UpdateGuideExPos() {
    GuideUI* ui = GetUI();
    if (ui == nullptr) return;
    stage::TextureImage* mask = ui->Get2DSprite_GuideExObject();
    // Asks the reference and not m_bHadDrag, so a source destroyed in the meantime hides the
    // second mask too.
    const bool bDrag = m_objDragBegin.Get() != nullptr;
    ShowNode(GuideNodeOf(mask), bDrag);
    if (!bDrag) return;
    UpdateMask(mask, ui->GetSprite_GuidePosExObject(), GuideNodeOf(ui->GetSprite_GuideDragBgObject()),
               m_fDragRadius, m_vecDragSize);
}

// Returns true when there is nothing to follow. The error is logged only if the node had been set,
// and clearing bHad keeps later frames silent.
bool GuideLogic::LostNode(stage::NodeRef& ref, bool& bHad, const char* what) {
    if (ref.Get() != nullptr) return false;
    if (bHad) {
        DebugCustom::LogError(std::string("GuideLogic: the ") + what + " was destroyed while shown");
        bHad = false;
    }
    ref.Reset();
    return true;
}

void GuideLogic::CheckButtonPos() {
    if (!IsShow()) return;
    // LostNode runs only while a drag source is expected. In both cases, no source or a lost one,
    // the second mask is hidden.
    if (!m_bHadDrag || LostNode(m_objDragBegin, m_bHadDrag, "drag source")) {
        GuideUI* ui = GetUI();
        if (ui != nullptr && m_bHadDrag == false) ShowNode(GuideNodeOf(ui->Get2DSprite_GuideExObject()), false);
    }
    stage::SceneNode* hole = m_pButtonTsf.Get();
    if (hole == nullptr || LostNode(m_pTargetTsf, m_bHadTarget, "target")) return;
    stage::SceneNode* target = m_pTargetTsf.Get();
    const stage::Vector3 at = target->GetPlacement().WorldPosition();
    const stage::Vector3 now = hole->GetPlacement().WorldPosition();
    // z is left out, because PlaceOn flattens it and it may differ from the target's for good.
    if (now.x == at.x && now.y == at.y) return;
    PlaceOn(*hole, *target, m_vecPosEx);
    if (GuideUI* ui = GetUI()) {
        if (stage::SceneNode* info = ui->GetGuildInfoObject())
            info->GetPlacement().SetLocalPosition(hole->GetPlacement().LocalPosition());
    }
    // The mask's hole is a material value and does not move with the node, so it has to be written
    // again.
    UpdateGuidePos();
}

// Carries the flag set by UpdateGuideShow over to the nodes, in scene mode only. When the hole
// comes back, its effect is restarted, provided it has a name.
void GuideLogic::UpdateGuideVisable() {
    if (!m_bScenePos) return;
    GuideUI* ui = GetUI();
    stage::SceneNode* hole = m_pButtonTsf.Get();
    if (hole != nullptr && hole->ActiveSelf() != m_bShowGuide) {
        hole->SetActive(m_bShowGuide);
        UIEffectCtrl* eff = EffectCtrl();
        if (m_bShowGuide && eff != nullptr) {
            eff->SetEnabled(false);
            if (!eff->strResName.empty()) eff->SetEnabled(true);
        }
    }
    if (ui != nullptr) ShowNode(ui->GetGuildInfoObject(), m_bShowGuide);
}

// Drops a running wait without asking for the next step, unlike the expiry in UpdateUI. With no
// wait running it leaves a shown overlay alone.
void GuideLogic::ClearShowTime() {
    if (m_fTotalTime <= 0.0f) return;
    m_fTotalTime = 0.0f;
    SetVisible(false);
}

void GuideLogic::HideForDialog() {
    GuideLogic* overlay = GetInstance();
    // CheckDialog stands first, so it is called even when no overlay exists or it is hidden.
    if (GuideData::GetInstance().CheckDialog() && overlay != nullptr && overlay->IsShow()) overlay->SetVisible(false);
}

void GuideLogic::UpdateGuideShow() {
    if (!m_bScenePos || GameState::GetInstance().GetGameState() != GameState::eGame) return;
    // Only the flag changes here; the nodes follow in UpdateGuideVisable on the next frame pass.
    m_bShowGuide = !GameUIManager::GetInstance().IsOpenOtherUI(this);
}

void GuideLogic::InstallScreenRows() {
    // The overlay is looked up on each call and not captured, so the hook may be installed before
    // the overlay exists.
    Logic::Hub().updateGuideShow = [] {
        if (GuideLogic* guide = GetInstance()) guide->UpdateGuideShow();
    };
}

void GuideLogic::ShowGuideEffet() {
    GuideUI* ui = GetUI();
    stage::SceneNode* effObj = ui ? ui->GetTexture_GuildEffectObject() : nullptr;
    UIEffectCtrl* eff = EffectCtrl();
    if (effObj != nullptr && effObj->ActiveInHierarchy() && eff != nullptr && !eff->strResName.empty())
        eff->SetEnabled(true);
}

bool GuideLogic::IsActiveQuest(std::int32_t nQuestID) const {
    return GameQuestMgr::IsQuestActive(GameQuestMgr::GetInstance().GetQuestCount(nQuestID));
}

void GuideLogic::Sprite_GuildCutOutBgOnButtonClick(stage::SceneNode* /*obj*/) {
    // Hidden first, since the calls below may show the next step and hiding afterwards would take
    // it away.
    SetVisible(false);
    if (CheckGuideIsCanNext()) {
        GuideData::GetInstance().ShowNextStepGuide();
    } else {
        GuideData::GetInstance().ShowGuideStep(true, true);
    }
}

void GuideLogic::OnDragItemToGuide(stage::SceneNode* srcObj, stage::SceneNode* targetObj) {
    if (srcObj == nullptr || targetObj == nullptr) return;
    SetVisible(false);
    GuideData::GetInstance().ShowGuideStep(true, true);
}

// This is more than a query: on the last step it also stores the guide as finished and starts a
// new check for the same guide type. It answers false inside a building or when the target is not
// the world arrow.
bool GuideLogic::CheckGuideIsCanNext() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || role->GetEnterBuildID() > 0) return false;
    GameMainLogic* town = GameMainLogic::GetInstance();
    GuideData& guide = GuideData::GetInstance();
    const std::shared_ptr<const CGuidePair> pair = guide.CurGuildPair();
    stage::SceneNode* target = m_pTargetTsf.Get();
    if (!pair || target == nullptr || town == nullptr || target != town->GetGuideArrowObject()) return false;
    // Step indices start at 0, so with 5 steps index 4 is the last: 4 + 1 >= 5.
    if (guide.CurStepIndex() + 1 >= pair->GetTotalSteps()) {
        guide.StoreCurFinished();
        guide.CheckGuide(guide.CurGuideType());
        return true;
    }
    const std::shared_ptr<CGuideStepCfgTable>& table = CGuideStepCfgTable::Instance();
    const auto next = table ? table->GetGuideStepCfgPair(pair->GetGuideStep(guide.CurStepIndex() + 1)) : nullptr;
    if (!next) return false;
    // Lowered so that the case used in the table does not matter. Commands other than these two
    // leave obj null, and the step is not skipped.
    const std::string command = GuideLower(next->m_strCtrlName);
    stage::SceneNode* obj = nullptr;
    if (command == "enterbuild") {
        obj = town->GetEnterBuildObject(next->m_nSelIndex);
    } else if (command == "showbuild") {
        obj = town->GetBuildObject(next->m_nSelIndex);
    }
    stage::SceneNode* hole = m_pButtonTsf.Get();
    if (obj == nullptr || hole == nullptr) return false;
    const stage::Vector3 a = hole->GetPlacement().LocalPosition();
    const stage::Vector3 b = obj->GetPlacement().LocalPosition();
    // With the hole at (300, 200) and the building at (340, 270) the distances are 40 and 70, so
    // the step may be skipped. A building at x 360 is 60 away and is refused, whatever its y.
    if (std::fabs(a.x - b.x) > kSkipDx || std::fabs(a.y - b.y) > kSkipDy) return false;
    DebugCustom::LogWarning("CheckGuideIsCanNext Succed");
    return true;
}
