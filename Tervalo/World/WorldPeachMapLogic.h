#pragma once
// The peach map (screen 74): the chain of peach maps on a carousel of seven
// fixed items laid along a curve. Dragging the strip re-fills, moves and
// tilts the items so that the entries glide along the curve; the counter
// shows the free trips left or the item cost of the next; an unlocked entry
// asks for the trip's cost and travels there (request 320). The client
// takes no trip item from the bag itself: it only checks the held count.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/WorldPeachMapUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace stage {
class ScrollArea;
}

class WorldPeachMapLogic : public Logic, public LogicInstance<WorldPeachMapLogic, eUI_WorldPeachMap> {
public:
    // The reset counter of the peach trips.
    static constexpr int eResetTaskID_PeachMapCnt = 37;
    // The strip's offset of entry 0 and the tilt of a whole cell.
    static constexpr float kStripStartX = 171.0f;
    static constexpr float kCellTilt = 7.3f;
    // The drop of slot 0 over a whole cell.
    static constexpr float kFirstSlotDrop = 30.0f;

    WorldPeachMapLogic() : Logic(eUI_WorldPeachMap) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh(bool bReset);
    void PeachMapPointOnButtonClick(stage::SceneNode* obj);
    void PeachMapItemClickCallBack(bool bPressYes);
    void Button_PeachMapHelpOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    stage::SceneNode* GetPeachItemByIndex(std::int32_t n) const;
    stage::Vector3 GetPeachItemPosByIndex(std::int32_t n) const;
    float GetPeachItemAngleByIndex(std::int32_t n) const;

    const WorldPeachMapUI* View() const { return m_WorldPeachMapUI.Get(); }
    std::int32_t PeachMapID() const { return m_nPeachMapID; }
    float LastX() const { return lastX; }
    float PanelWidth() const { return m_width; }

private:
    void InitData();
    void InitPeachMapData();
    void RefreshPeachExpCount();
    void RefreshExportMapList(bool bReset);
    // The strip put at (x, 0, 0) with the clip offset (-x, 0), its spring
    // aimed at the origin.
    void PutStrip(float x);

    stage::ComponentRef<WorldPeachMapUI> m_WorldPeachMapUI;
    std::vector<stage::NodeRef> m_lstExpMapObj;
    std::int32_t m_nPeachMapID = 0;
    float m_width = 0.0f;
    std::int32_t m_cellWidth = 70;
    std::int32_t m_maxLine = 7;
    stage::ComponentRef<stage::ScrollArea> m_pDrag;
    float lastX = 0.0f;
    std::vector<stage::Vector3> m_lstExpMapObjPos;
    std::vector<float> m_lstExpMapObjAngles;
};
