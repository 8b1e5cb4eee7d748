/*
 * Draws one plot's cell from the master role's plot record and takes its tending and harvest
 * through their clips. InitData redraws the stage effect and the event marks, while clicks and
 * tending requests go to LiveSkillLogic with the cell's plot number. AckStartGrowOpe and
 * StartPlayShouHuoAnim both start a clip through PlayClip, and both clips end in GrowOpeCallBack,
 * which tells a harvest from a tending by m_bPlayGrowShouHuoAnim. Until then m_bPlayGrowOpeAnim
 * holds back further tending.
 */
#include "Tervalo/LifeSkills/GrowListCtrl.h"

#include <memory>
#include <string>

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CGrowMapInfo.h"
#include "Tervalo/LifeSkills/GrowEvents.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CGrowPair.h"
#include "TervaloUtil/Tables/CGrowTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The plot state in which the end of a harvest clip makes GrowOpeCallBack start the harvest
// itself.
constexpr std::int32_t kCellRipeState = 6;

UIEffectCtrl* EffectOf(stage::SceneNode* node) { return node ? node->GetComponent<UIEffectCtrl>() : nullptr; }

}  // namespace

// Hands over the cell's node references, the five marks included; a NodeRef added to the class
// belongs here too.
void GrowListCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Button_Grow);
    v.Visit(m_Sprite_GrowBg);
    for (auto& m : m_Marks) v.Visit(m);
}

void GrowListCtrl::Bind() {
    // Without a node the cell is not marked as bound, so a later call can still bind it; InitData
    // calls this first.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    for (const auto& child : Node()->Children()) {
        const std::string& name = child->Name();
        if (name == "Button_Grow") m_Button_Grow = child->Ref();
        else if (name == "Sprite_GrowBg") m_Sprite_GrowBg = child->Ref();
        for (const GrowEventRow& row : growevents::kRows) {
            // Events count from 1 and the array from 0: the mark of event 3 goes to m_Marks[2].
            // The rows' nEvent must stay within 1 to 5, the size of the array.
            if (name == row.strMark) m_Marks[static_cast<std::size_t>(row.nEvent - 1)] = child->Ref();
        }
    }
}

void GrowListCtrl::RegisterMethods(stage::MethodTable& t) { t.Add(kGrowOpeCallBack, [this] { GrowOpeCallBack(); }); }

void GrowListCtrl::InitData() {
    Bind();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CGrowMapInfo* plot = nullptr;
    // These zeros stand when there is no role: event 0 matches no mark and a missing plot gives no
    // crop, so the cell is drawn empty.
    std::int32_t nEvent = 0;
    std::int32_t nState = 0;
    if (role) {
        MainRoleLiveSkillOps ops(*role);
        plot = ops.GetGrowMapInfo(m_nIndex);
        nEvent = ops.GetGrowEventID(m_nIndex);
        nState = ops.GetGrowState(m_nIndex);
    }
    std::shared_ptr<const CGrowPair> grow;
    if (plot != nullptr && plot->GetGrowID() > 0) {
        if (const auto& grows = CGrowTable::Instance()) grow = grows->GetGrowPair(plot->GetGrowID());
    }
    const std::string strRes = grow ? grow->GetIconByType(nState) : std::string();
    if (stage::SceneNode* bg = m_Sprite_GrowBg.Get()) {
        bg->SetActive(!strRes.empty());
        UIEffectCtrl* eff = EffectOf(bg);
        // An unchanged name leaves the effect alone, so a redraw does not restart it. For a new
        // name the old effect is ended while its own name is still set, and the name changes while
        // the component is off.
        if (!strRes.empty() && eff != nullptr && eff->strResName != strRes) {
            eff->EndEffect();
            eff->SetEnabled(false);
            eff->strResName = strRes;
            eff->SetEnabled(true);
        }
    }
    for (std::size_t i = 0; i < m_Marks.size(); ++i) {
        stage::SceneNode* mark = m_Marks[i].Get();
        if (mark == nullptr) continue;
        const bool bShow = nEvent == static_cast<std::int32_t>(i) + 1;
        mark->SetActive(bShow);
        if (UIEffectCtrl* eff = EffectOf(mark); bShow && eff != nullptr && !eff->Enabled()) eff->SetEnabled(true);
    }
}

std::string GrowListCtrl::StageEffect() const {
    const UIEffectCtrl* eff = EffectOf(m_Sprite_GrowBg.Get());
    return eff ? eff->strResName : std::string();
}

// With the name forgotten, the next InitData sees a difference and starts the effect anew, even
// for the same stage.
void GrowListCtrl::ClearGrowEff() {
    UIEffectCtrl* eff = EffectOf(m_Sprite_GrowBg.Get());
    if (eff == nullptr || eff->strResName.empty()) return;
    eff->EndEffect();
    eff->strResName.clear();
}

void GrowListCtrl::Button_GrowOnButtonClick(stage::SceneNode* /*obj*/) {
    if (LiveSkillLogic* screen = LiveSkillLogic::GetInstance()) screen->ClearSelGrow();
}

void GrowListCtrl::Button_RemoveOnButtonClick(stage::SceneNode* /*obj*/) {
    if (LiveSkillLogic* screen = LiveSkillLogic::GetInstance()) screen->StartRemoveGrow(m_nIndex);
}

void GrowListCtrl::StartGrowOpe(std::int32_t type) {
    // The busy flag is read here but not set; SetPlayGrowOpeAnim and AckStartGrowOpe set it.
    if (m_bPlayGrowOpeAnim) return;
    if (LiveSkillLogic* screen = LiveSkillLogic::GetInstance()) screen->StartGrowOpe(m_nIndex, type);
}

bool GrowListCtrl::PlayClip(const char* clip) {
    stage::SceneNode* node = Node();
    auto* anim = node ? node->GetComponent<stage::WidgetAnimation>() : nullptr;
    auto* play = node ? node->GetComponent<stage::PlayAnimationTrigger>() : nullptr;
    if (anim == nullptr || play == nullptr) return false;
    anim->SetEnabled(true);
    play->SetEnabled(true);
    play->clipName = clip;
    return play->PlayForward();
}

bool GrowListCtrl::AckStartGrowOpe(std::int32_t type) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    MainRoleLiveSkillOps ops(*role);
    if (ops.GetGrowMapInfo(m_nIndex) == nullptr) return false;
    const GrowEventRow* row = growevents::Of(type);
    bool bPlayed = false;
    if (row != nullptr) {
        // The plot's event may have changed between the request and the reply. A type without a
        // row gives neither clip nor tip.
        if (type != ops.GetGrowEventID(m_nIndex)) {
            LiveSkillNet::ShowTip(row->nMismatchTip);
        } else {
            bPlayed = PlayClip(row->strClip);
        }
    }
    // A tending that starts no clip never reaches GrowOpeCallBack: the plot
    // is free again at once, and its timer request is no longer held back.
    m_bPlayGrowOpeAnim = bPlayed;
    return bPlayed;
}

void GrowListCtrl::StartPlayShouHuoAnim() {
    // The flags change only when the clip really started, because it is the clip's end that brings
    // GrowOpeCallBack.
    if (PlayClip(growevents::kHarvestClip)) {
        m_bPlayGrowOpeAnim = false;
        m_bPlayGrowShouHuoAnim = true;
    }
    if (LiveSkillLogic* screen = LiveSkillLogic::GetInstance()) screen->ShowShouHuoAnim(true);
}

void GrowListCtrl::GrowOpeCallBack() {
    DebugCustom::Log("GrowOpeCallBack");
    // Cleared before the checks below, so the cell stops being busy even when the role or the plot
    // is gone.
    m_bPlayGrowOpeAnim = false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    MainRoleLiveSkillOps ops(*role);
    if (ops.GetGrowMapInfo(m_nIndex) == nullptr) return;
    LiveSkillLogic* screen = LiveSkillLogic::GetInstance();
    if (ops.GetGrowState(m_nIndex) == kCellRipeState && m_bPlayGrowShouHuoAnim) {
        m_bPlayGrowShouHuoAnim = false;
        if (screen != nullptr) {
            screen->StartShouHuo(m_nIndex);
            screen->ShowShouHuoAnim(false);
        }
    } else {
        ops.ShowEventEff(static_cast<std::uint64_t>(m_nIndex), 0);
    }
    if (screen != nullptr) screen->RefreshGrow();
}
