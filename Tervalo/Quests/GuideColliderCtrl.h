#pragma once
// The guide's waypoints and their chains. A chain owns an ordered list of
// waypoints for one quest state and remembers the last one reached (stored
// under key -1 of the guide progress, one value for every chain); each
// frame it hides the waypoints before the reached one, shows the others
// while the quest counter equals its state and starts the guide on the
// waypoint after the reached one, which then leads the guide arrow while
// its step is the guide's current move step. Entering waypoint 0 with
// nothing reached, or the waypoint after the reached one, makes it the
// reached one and hands the arrow back to the step's own target until the
// next waypoint leads it; leaving a waypoint hides it for good. Main thread
// only.
//
// Settings: waypoint m_nGuideID, m_QuestID, m_QuestState; chain
// m_lstGuideObj (nodes), m_QuestID, m_QuestState.

#include <cstdint>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class GuideColliderList;
class UIEffectCtrl;

class GuideColliderCtrl : public stage::CopyableComponent<GuideColliderCtrl> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnFrame() override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;

    void SetQuestInfo(std::int32_t index, std::int32_t nQuestID, std::int32_t nState, GuideColliderList* obj);
    void StartGuide();
    bool IsShow() const { return m_bShow; }

    std::int32_t m_nGuideID = 0;
    std::int32_t m_QuestID = 0;
    std::int32_t m_QuestState = 0;
    bool m_bShowEff = true;
    bool m_bShow = true;
    stage::ComponentRef<UIEffectCtrl> m_pEffCtrl;
    stage::ComponentRef<GuideColliderList> guideParentObj;
    std::int32_t m_nIndex = -1;
    bool m_bStartGuide = false;
};

class GuideColliderList : public stage::CopyableComponent<GuideColliderList> {
public:
    // The guide-progress key of the reached waypoint.
    static constexpr std::int32_t kProgressKey = -1;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnFrame() override;

    // Smaller values than the reached one are ignored; the value is stored
    // (-1 for any value of -2 or less).
    void SetCurIndex(std::int32_t nIndex);
    std::int32_t CurIndex() const { return m_nIndex; }

    std::vector<stage::NodeRef> m_lstGuideObj;
    std::int32_t m_QuestID = 0;
    std::int32_t m_QuestState = 0;
    std::int32_t m_nIndex = -2;

private:
    // What the last walk that changed nothing read (OnFrame); tree 0: none.
    struct PassMemo {
        std::uint64_t tree = 0;
        std::int32_t count = 0;
        std::int32_t index = 0;
        bool operator==(const PassMemo&) const = default;
    };
    PassMemo m_memo;
};
