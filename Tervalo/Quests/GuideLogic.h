#pragma once
// The guide overlay: one guide step on top of every other screen. A dark
// mask with a hole (circular for a radius above 0, else rectangular) over
// the target widget, an invisible button filling the hole, an effect on the
// hole, a speech bubble with the step's text and, for drag steps, a second
// hole over the drag source holding a frozen copy of it. A tap or a drop on
// the hole hands the step back to the guide data, which carries it out on
// the real widget. The hole follows its target while it moves, and a step
// may ask for a wait before the next one is shown. Main thread only.
//
// The mask sprites' material takes "_MaskType" (0 circle, 1 rectangle) and
// "_Origin": (x, y + 5, r, 0) for a circle, (left, bottom, right, top) for a
// rectangle, in the overlay's local coordinates around the hole marker.

#include <cstdint>
#include <string>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/GuideUI.h"

class UIEffectCtrl;

namespace stage {
class TextureImage;
}

// What the overlay shows for one step (the guide's step, resolved to its
// widget).
struct GuideShowArgs {
    stage::SceneNode* target = nullptr;
    std::int32_t nGuideID = 0;
    std::string strEffName;
    std::int32_t nShowGuild = 0;
    std::string strTips;
    stage::Vector3 vecSize{0.0f};
    stage::Vector3 vecPos{0.0f};
    stage::Vector3 vecPosEx{0.0f};
    float fEffScale = 0.0f;
    float fRadius = 0.0f;
    bool bShowBg = false;
    stage::SceneNode* drag = nullptr;
    stage::Vector3 vecDragSize{0.0f};
    float fDragRadius = 0.0f;
};

class GuideLogic : public Logic, public LogicInstance<GuideLogic, eUI_Guide> {
public:
    static constexpr const char* kMaskType = "_MaskType";
    static constexpr const char* kOrigin = "_Origin";

    GuideLogic() : Logic(eUI_Guide) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override { Logic::SetVisible(bShow); }
    void UpdateUI(float fTime, float fDTime) override;

    // Shows one step; without a target only the drag fields and the mode
    // flags change.
    void ShowGroup(stage::SceneNode* target, std::int32_t nGuildIndex, const std::string& strEffectName,
                   bool bIsSaveGuildIndex, std::int32_t nShowType, const std::string& strTips, bool bScenePos,
                   const stage::Vector3& vecSize, const stage::Vector3& vecGuidPos, const stage::Vector3& vecGuidPosEx,
                   float fEffScale, float fRadius, bool bShowBg, stage::SceneNode* objDragBegin,
                   const stage::Vector3& vecDragSize, float fDragRadius);
    void ShowGroup(const GuideShowArgs& a);
    void SetShowTime(std::int32_t nTime) {
        m_fTotalTime = static_cast<float>(nTime);
        SetFrameWork(true);
    }
    // Hides the overlay, only while a wait runs.
    void ClearShowTime();
    // True when the hole sits on the world arrow and the step after it may be
    // skipped (or the guide was on its last step and is stored finished).
    bool CheckGuideIsCanNext();
    void UpdateGuideShow();
    // The screens redraw the overlay through here when another screen shows
    // or hides (start-up).
    static void InstallScreenRows();
    // An NPC screen shows: the overlay hides while it is shown and the guide
    // waits for a dialogue.
    static void HideForDialog();
    void ShowGuideEffet();
    bool IsActiveQuest(std::int32_t nQuestID) const;

    void Sprite_GuildCutOutBgOnButtonClick(stage::SceneNode* obj);
    void OnDragItemToGuide(stage::SceneNode* srcObj, stage::SceneNode* targetObj);

    GuideUI* GetUI() const { return m_GuildUI.Get(); }
    UIEffectCtrl* EffectCtrl();
    stage::SceneNode* Target() const { return m_pTargetTsf.Get(); }
    stage::SceneNode* DragBegin() const { return m_objDragBegin.Get(); }
    float TotalTime() const { return m_fTotalTime; }
    float Radius() const { return m_fRadius; }
    float DragRadius() const { return m_fDragRadius; }
    const stage::Vector3& GuideSize() const { return m_vecGuideSize; }
    const stage::Vector3& DragSize() const { return m_vecDragSize; }
    const stage::Vector3& PosEx() const { return m_vecPosEx; }
    const stage::Vector3& GuidePos() const { return m_vecGuidePos; }
    bool ScenePos() const { return m_bScenePos; }
    bool ShowGuide() const { return m_bShowGuide; }
    bool IsGuiding() const { return m_bIsGuiding; }
    void IsGuiding(bool v) { m_bIsGuiding = v; }
    const void* Build() const { return m_pBuild; }

private:
    void UpdateGuideVisable();
    void CheckButtonPos();
    void UpdateGuidePos();
    void UpdateGuideExPos();
    void ShowDragButton(stage::SceneNode* objDragBegin, const stage::Vector3& vecDragSize);
    void ShowBubble(stage::SceneNode* target, std::int32_t nShowType, const std::string& strTips,
                    const stage::Vector3& vecGuidPos);
    // A followed node that was destroyed: the following stops (logged once).
    bool LostNode(stage::NodeRef& ref, bool& bHad, const char* what);

    stage::ComponentRef<GuideUI> m_GuildUI;
    stage::ComponentRef<UIEffectCtrl> m_pEffectCtrl;
    stage::NodeRef m_pButtonTsf;
    stage::NodeRef m_pTargetTsf;
    stage::Vector3 m_vecPosEx{0.0f};
    stage::Vector3 m_vecGuidePos{0.0f};
    // Never set: the guide names no building in scene-position mode.
    const void* m_pBuild = nullptr;
    float m_fTotalTime = 0.0f;
    float m_fRadius = 40.0f;
    stage::Vector3 m_vecGuideSize{0.0f};
    bool m_bScenePos = false;
    bool m_bIsGuiding = false;
    bool m_bShowGuide = false;
    stage::NodeRef m_objDragBegin;
    stage::Vector3 m_vecDragSize{0.0f};
    float m_fDragRadius = 0.0f;
    bool m_bHadTarget = false;
    bool m_bHadDrag = false;
};

// The mask contract: the material's values for a hole at (x, y).
stage::Vector4 GuideMaskOrigin(float x, float y, float fRadius, const stage::Vector3& size);
