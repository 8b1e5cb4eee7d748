#pragma once
// One recipe of the making screen's recipe book: the recipe's own item and
// up to four materials; in make-all mode also the picked count with add and
// decrease buttons, which repeat every 0.1 s of frame time while held. The
// counts live in the making state (LiveSkillExData); the screen registers
// the handlers and steps UpdateUI each frame. The cell binds its direct
// children by name once, when it is created.

#include <array>
#include <cstdint>

#include "Stage/scene/NodeComponent.h"

namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class DanFangItemCtrl : public stage::CopyableComponent<DanFangItemCtrl> {
public:
    static constexpr std::int32_t kMaterialCells = 4;

    void OnCreated() override { Bind(); }
    void Bind();

    // Fills the cell for a recipe; bLock hides which materials it needs (a
    // recipe not learnt yet). A recipe id below 1 or without a row hides
    // the cell.
    void UpdateData(std::int32_t nDanFangID, bool bAllMake, bool bLock);
    // The per-frame step of the hold repeat.
    void UpdateUI(float fTime, float fDTime);
    void SetSelect(bool bSel);

    stage::SceneNode* GetDanItemObj();
    stage::SceneNode* GetMaterialObj(std::int32_t nIndex);
    stage::SceneNode* GetButton_AddObj();
    stage::SceneNode* GetButton_DecObj();

    void Button_DanItemOnButtonClick(stage::SceneNode* obj);
    void Button_AddOnButtonClick(stage::SceneNode* obj);
    void Button_DecOnButtonClick(stage::SceneNode* obj);
    void Button_AddOnButtonHold(stage::SceneNode* obj, bool bHold);
    void Button_DecOnButtonHold(stage::SceneNode* obj, bool bHold);

    std::int32_t GetDanFangID() const { return m_nDanFangID; }
    bool IsAddPoint() const { return m_bIsAddPoint; }
    bool IsDecPoint() const { return m_bIsDecPoint; }

private:
    void Redraw();

    stage::ImageSprite* m_Sprite = nullptr;
    stage::ImageSprite* m_Sprite_Sel = nullptr;
    stage::PushButton* m_DanItem = nullptr;
    std::array<stage::PushButton*, kMaterialCells> m_Material{};
    stage::TextLabel* m_Label_Count = nullptr;
    stage::PushButton* m_Button_Add = nullptr;
    stage::PushButton* m_Button_Dec = nullptr;
    stage::TextLabel* m_Label_Lock = nullptr;
    std::int32_t m_nDanFangID = 0;
    std::int32_t m_nCurCount = 0;
    float m_fHoldTime = 0.0f;
    float m_fHoldTotalTime = 0.1f;
    bool m_bIsAddPoint = false;
    bool m_bIsDecPoint = false;
    bool m_bBound = false;
};
