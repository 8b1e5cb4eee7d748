/*
 * Leads the guide arrow along a chain of waypoints as the main role walks through their trigger
 * zones. The chain's frame pass hands each waypoint its index, its quest and a reference back to
 * the chain, and starts the one next in line; the waypoint's own frame pass shows or hides its
 * node by the same quest counter. A trigger reports progress through that reference, and the chain
 * stores it, so its next walk picks the following waypoint.
 */
#include "Tervalo/Quests/GuideColliderCtrl.h"

#include <cstddef>

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/QuestColliderCtrl.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/World/GameMainLogic.h"

namespace {

void WaypointShow(stage::SceneNode* n, bool bShow) {
    // The frame passes repeat this call, so SetActive is reached only on a real change.
    if (n != nullptr && n->ActiveSelf() != bShow) n->SetActive(bShow);
}

bool NpcScreenShown() {
    NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance();
    NpcAskLogic* ask = NpcAskLogic::GetInstance();
    return (dialog != nullptr && dialog->IsShow()) || (ask != nullptr && ask->IsShow());
}

}  // namespace

// ---- the waypoint

void GuideColliderCtrl::ReadSettings(const stage::SettingsReader& s) {
    m_nGuideID = s.GetInt("m_nGuideID", m_nGuideID);
    m_QuestID = s.GetInt("m_QuestID", m_QuestID);
    m_QuestState = s.GetInt("m_QuestState", m_QuestState);
}

void GuideColliderCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_pEffCtrl);
    v.Visit(guideParentObj);
}

void GuideColliderCtrl::SetQuestInfo(std::int32_t index, std::int32_t nQuestID, std::int32_t nState,
                                     GuideColliderList* obj) {
    m_nIndex = index;
    m_QuestID = nQuestID;
    m_QuestState = nState;
    guideParentObj = stage::ComponentRef<GuideColliderList>(obj);
}

void GuideColliderCtrl::StartGuide() {
    // Returning before the flag is set leaves a waypoint held back by a dialogue able to start on
    // a later walk of the chain.
    if (m_bStartGuide || NpcScreenShown()) return;
    m_bStartGuide = true;
    // m_nGuideID goes in as a step id: StartGuideCollider compares it with the id of the guide's
    // current step.
    GuideData::GetInstance().StartGuideCollider(Node(), m_nGuideID);
}

void GuideColliderCtrl::OnFrame() {
    if (m_QuestID < 1 || m_QuestState < 1) return;
    stage::SceneNode* self = Node();
    // Leaving the zone clears m_bShow. This test stands before the quest test so that a matching
    // counter cannot show the waypoint again.
    if (!m_bShow) {
        WaypointShow(self, false);
        return;
    }
    if (GameQuestMgr::GetInstance().GetQuestCount(m_QuestID) != m_QuestState) {
        WaypointShow(self, false);
        return;
    }
    WaypointShow(self, true);
    // Runs on the first frame the waypoint is shown. If the main role has already entered, the
    // trigger has cleared the flag and the effect stays off.
    if (m_bShowEff) {
        m_bShowEff = false;
        m_pEffCtrl = stage::ComponentRef<UIEffectCtrl>(self ? self->GetComponent<UIEffectCtrl>() : nullptr);
        if (UIEffectCtrl* eff = m_pEffCtrl.Get()) eff->SetEnabled(true);
    }
}

void GuideColliderCtrl::OnTriggerEnter(stage::SceneNode& other) {
    LogZonePass(other, QuestZoneText::kEnter, *this);
    if (GameMainLogic::GetInstance() == nullptr || !IsMainRoleBody(other)) return;
    m_bShowEff = false;
    if (UIEffectCtrl* eff = m_pEffCtrl.Get()) eff->SetEnabled(false);
    // The arrow is given up before the chain is looked up, so this also works for a waypoint
    // without a chain.
    GuideData::GetInstance().PassGuideWaypoint(Node());
    GuideColliderList* chain = guideParentObj.Get();
    if (chain == nullptr) return;
    // Nothing reached: only the first waypoint counts; afterwards the one
    // just after the reached one.
    if (chain->CurIndex() < 0) {
        if (m_nIndex == 0) chain->SetCurIndex(0);
    } else if (m_nIndex == chain->CurIndex() + 1) {
        // With waypoint 1 reached, entering 2 moves the chain on, while entering 3, or 1 again,
        // changes nothing.
        chain->SetCurIndex(m_nIndex);
    }
}

void GuideColliderCtrl::OnTriggerLeave(stage::SceneNode& other) {
    LogZonePass(other, QuestZoneText::kLeave, *this);
    if (GameMainLogic::GetInstance() == nullptr || !IsMainRoleBody(other)) return;
    m_bShow = false;
    WaypointShow(Node(), false);
}

// ---- the chain

void GuideColliderList::ReadSettings(const stage::SettingsReader& s) {
    if (s.Has("m_lstGuideObj")) m_lstGuideObj = s.GetNodeRefs("m_lstGuideObj");
    m_QuestID = s.GetInt("m_QuestID", m_QuestID);
    m_QuestState = s.GetInt("m_QuestState", m_QuestState);
}

void GuideColliderList::VisitReferences(stage::ReferenceVisitor& v) {
    for (stage::NodeRef& ref : m_lstGuideObj) v.Visit(ref);
}

void GuideColliderList::SetCurIndex(std::int32_t nIndex) {
    if (nIndex < m_nIndex) return;
    m_nIndex = nIndex;
    GuideData::GetInstance().SaveGuideStepIndex(kProgressKey, nIndex <= -2 ? -1 : nIndex);
}

void GuideColliderList::OnFrame() {
    if (m_QuestID <= 0 || m_QuestState <= 0 || m_lstGuideObj.empty()) return;
    const std::int32_t nCount = GameQuestMgr::GetInstance().GetQuestCount(m_QuestID);
    // The initial -2 gives way to the stored index: -1 when none is stored, still -2 without
    // player data. At -1 waypoint 0 is next in line; at -2 the next index would be -1, so no
    // waypoint starts and the read is repeated on the next frame.
    if (m_nIndex < 0) m_nIndex = GuideData::GetInstance().GetGuideStepIndex(kProgressKey);
    const stage::World* world = Node() != nullptr ? Node()->GetWorld() : nullptr;
    const std::uint64_t tree = world != nullptr ? world->TreeVersion() : 0;
    // The walk below reads the waypoints' nodes and controls (the tree), the
    // quest's count and the reached index: while none of them moved since a
    // walk that changed nothing, it would change nothing again.
    const PassMemo now{tree, nCount, m_nIndex};
    if (tree != 0 && m_memo == now) return;
    bool acted = false;
    for (std::size_t i = 0; i < m_lstGuideObj.size(); ++i) {
        stage::SceneNode* point = m_lstGuideObj[i].Get();
        if (point == nullptr) continue;
        const auto index = static_cast<std::int32_t>(i);
        GuideColliderCtrl* ctrl = point->GetComponent<GuideColliderCtrl>();
        if (ctrl != nullptr) ctrl->SetQuestInfo(index, m_QuestID, m_QuestState, this);
        if (index < m_nIndex) {
            WaypointShow(point, false);
        } else if (nCount == m_QuestState) {
            WaypointShow(point, true);
            // With waypoint 1 reached in a chain of four, 0 is hidden, 1 to 3 are shown and only 2
            // is started.
            if (index == m_nIndex + 1 && ctrl != nullptr) {
                // A guide not started yet may start on a later frame (a
                // dialogue closing): the walk is kept.
                acted = acted || !ctrl->m_bStartGuide;
                ctrl->StartGuide();
            }
        }
    }
    // The memo describes the state before the walk, so it is kept only if the walk left the tree
    // and the index as they were. Otherwise the empty memo makes the next frame walk again.
    const bool stood = !acted && world != nullptr && world->TreeVersion() == tree && m_nIndex == now.index;
    m_memo = stood ? now : PassMemo{};
}
