#pragma once
// The cell of one plot on the growing page: the crop's stage as a UI effect
// on "Sprite_GrowBg", the plot's pending event as one of five marks, and
// the tending and harvest clips, played on the cell's widget animation by
// its play-animation, whose finish list calls "GrowOpeCallBack" on the cell
// by name. Its plot number is -1 until the screen sets it. Busy
// (IsPlayGrowOpeAnim) from the tending request until its clip ends, or
// until it is known that no clip follows. The cell binds its direct
// children by name once, when it is created.

#include <array>
#include <cstdint>

#include "Stage/core/MethodTable.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class GrowListCtrl : public stage::CopyableComponent<GrowListCtrl> {
public:
    static constexpr const char* kGrowOpeCallBack = "GrowOpeCallBack";

    void OnCreated() override { Bind(); }
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void Bind();

    void SetIndex(std::int32_t n) { m_nIndex = n; }
    std::int32_t GetIndex() const { return m_nIndex; }
    // Redraws the stage and the event mark from the plot record.
    void InitData();
    // Unloads the stage effect and forgets its name.
    void ClearGrowEff();
    stage::SceneNode* GetButton_GrowObj() const { return m_Button_Grow.Get(); }
    void Button_GrowOnButtonClick(stage::SceneNode* obj);
    void Button_RemoveOnButtonClick(stage::SceneNode* obj);
    bool IsPlayGrowOpeAnim() const { return m_bPlayGrowOpeAnim; }
    void SetPlayGrowOpeAnim(bool b) { m_bPlayGrowOpeAnim = b; }
    // Ignored while busy.
    void StartGrowOpe(std::int32_t type);
    // The server accepted the tending of event `type`: its clip plays when
    // the plot still has that event, otherwise the mismatch tip shows. No
    // clip leaves the cell idle again; true when a clip started.
    bool AckStartGrowOpe(std::int32_t type);
    void StartPlayShouHuoAnim();
    void GrowOpeCallBack();
    bool IsPlayGrowShouHuoAnim() const { return m_bPlayGrowShouHuoAnim; }
    // The stage effect's resource name ("" when none).
    std::string StageEffect() const;

protected:
    void RegisterMethods(stage::MethodTable& t) override;

private:
    // Enables the animation and plays the clip forwards; false without
    // the two animation components.
    bool PlayClip(const char* clip);

    stage::NodeRef m_Button_Grow;
    stage::NodeRef m_Sprite_GrowBg;
    std::array<stage::NodeRef, 5> m_Marks;  // events 1 to 5
    std::int32_t m_nIndex = -1;
    bool m_bPlayGrowOpeAnim = false;
    bool m_bPlayGrowShouHuoAnim = false;
    bool m_bBound = false;
};
