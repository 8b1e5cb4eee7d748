#pragma once
// The picture puzzle: a square grid of random icons under moving noise; a
// short path of cells lights up cell after cell, the player traces the same
// cells with one finger and confirms. The trace goes to the server, which
// judges it; only its verdict (1413) closes the screen.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "HaldenEngine/Scene/CRandom.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/ui/UiRaycast.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/VerifyBoxUI.h"

class VerifyBoxItemCtrl;

enum eShowVerifyType : std::int32_t {
    eShowVerifyType_None = 0,
    eShowVerifyType_Finger = 1,
    eShowVerifyType_Erasure = 2,
    eShowVerifyType_Max = 3,
};

// The grid side comes from the server and makes side x side cells.
struct VerifyBoxSettings {
    std::int32_t nMaxShowCount = 16;
};

class VerifyBoxLogic : public Logic, public LogicInstance<VerifyBoxLogic, eUI_VerifyBox> {
public:
    // The one-second row of the screen refresh that runs UpDateTime.
    static constexpr std::size_t kClockRow = 17;

    VerifyBoxLogic();

    static VerifyBoxSettings& Settings();
    static void ResetSettings() { Settings() = VerifyBoxSettings{}; }

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    // Null lists: both null opens nothing.
    void ShowVerfityBox(const std::string& strTitle, const std::string& strText,
                        const std::vector<std::int32_t>* lstRight, const std::vector<std::int32_t>* lstShow,
                        std::int32_t nPlayCount, std::int32_t nCellCount, std::int32_t nRandType, float fShowTime);
    void AckRePlay(bool bCan, bool bShowBtn, std::int64_t lEndTime);
    void CloseVerfityBox();
    void UpDateTime();
    void TestVerifyBox();
    void SetVerifyBoxVisable(bool bShow, std::int32_t nShowCount, std::int32_t nType);
    void ResetPlayRight();
    void RandRightFinger(std::int32_t nRandCount);
    void RandRightErasure(std::int32_t nRandCount);

    void Button_RePlayOnButtonClick(stage::SceneNode* obj);
    void Button_ClearOnButtonClick(stage::SceneNode* obj);
    void Button_OKOnButtonClick(stage::SceneNode* obj);
    void Button_StartOnButtonClick(stage::SceneNode* obj);
    void VerifyBoxItemCtrlOnButtonClick(stage::SceneNode* /*obj*/) {}
    void VerifyBoxItemCtrlOnBtnPress(stage::SceneNode* obj, bool bIsDown);
    void VerifyBoxItemCtrlOnDragEnd(stage::SceneNode* srcObj, stage::SceneNode* tarObj);
    // One tracing step over the object under the pointer (null: nothing).
    void TraceOver(stage::SceneNode* hit);

    VerifyBoxUI* GetVerifyBoxUI() const { return m_VerifyBoxUI.Get(); }
    // What the tests and the benchmark read.
    const std::vector<std::int32_t>& Answer() const { return m_lstAnswer; }
    const std::vector<std::int32_t>& Trace() const { return m_lstCurSelIndex; }
    const std::vector<std::int32_t>& Erasure() const { return m_lstShowErasure; }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstCells; }
    VerifyBoxItemCtrl* LastShown() const;
    std::int32_t CurIndex() const { return m_nCurIndex; }
    std::int32_t ShowCount() const { return m_nShowCount; }
    bool IsPlaying() const { return m_bShowSelItem; }
    bool IsStarted() const { return m_bIsStart; }
    bool IsTracing() const { return m_bStarPress; }
    bool NeedShow() const { return m_bNeedShow; }
    float ShowTotalTime() const { return m_fShowTotalTime; }
    float ColorTotalTime() const { return m_fCurShowColorTotalTime; }

private:
    void ClearData();
    void ClearMarks();
    void ClearTrace();
    void RefreshBtnShow();
    void RefeshInfo();
    void RefreshBoxItemList();
    VerifyBoxItemCtrl* AddCell(stage::SceneNode& grid, stage::SceneNode& pattern);
    std::string RandFingerSprite();
    void RandErasureSprite(std::int32_t k);
    void RefeshFingerList();
    void UpdateShowSpriteColor();
    void UpdateSequence(float fDTime);
    void UpdateTips(float fDTime);
    void ShowTips(bool bShow, const std::string& strText);
    void TryVerifyBoxList();
    VerifyBoxItemCtrl* CellAt(std::int32_t nIndex) const;
    stage::SceneNode* GetRayObject();

    stage::ComponentRef<VerifyBoxUI> m_VerifyBoxUI;
    std::int32_t m_nShowCount = 0;
    eShowVerifyType m_eCurShowVerifyType = eShowVerifyType_None;
    std::vector<std::int32_t> m_lstAnswer;
    std::int32_t m_nCurIndex = -1;
    stage::NodeRef m_pCurShowSelCtrl;
    bool m_bShowSelItem = false;
    float m_fShowTotalTime = 0.15f;
    float m_fCurShowTime = 0.0f;
    bool m_bStarPress = false;
    std::vector<std::int32_t> m_lstCurSelIndex;
    std::int32_t m_nPlayCount = 0;
    std::int32_t m_nCurPlayCount = 0;
    std::string m_strTitle;
    std::string m_strText;
    stage::NodeRef lastObj;
    std::vector<std::string> m_lstSpriteName;
    std::vector<std::int32_t> m_lstShowErasure;
    std::int32_t m_atlasType = 11;
    float m_fTolTipsTime = 2.0f;
    float m_fCurTipsTime = 0.0f;
    bool m_bNeedShow = false;
    CRandom randRedBox{255};
    CRandom randGreenBox{255};
    CRandom randBlueBox{255};
    CRandom randColorScale{50};
    CRandom randBox{1000};
    float m_fCurShowColorTime = 0.0f;
    float m_fCurShowColorTotalTime = 0.15f;
    bool m_bResetPlayRight = false;
    float m_fCurShowResetTime = 0.0f;
    float m_fCurShowResetTotalTime = 1.0f;
    bool m_bIsStart = false;
    std::int64_t m_lEndTime = 0;
    std::int32_t m_nShowColorType = 0;
    bool m_bCanSend = false;
    // The ray test's hits, kept across frames.
    std::array<stage::UiRayHit, 10> m_rayHits{};
    // The cells made so far, in index order; reused across rebuilds.
    std::vector<stage::NodeRef> m_lstCells;
};
