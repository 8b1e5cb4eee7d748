#pragma once
// One visit cell: the wanted item of a visit-item record drawn with its
// name, greyed until it is given, or an asked slot's quality frame. It
// finds its direct children by name once, when it is created. Main thread
// only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class CNpcVisitItem;
namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

class NpcVisitItemInfoCtrl : public stage::CopyableComponent<NpcVisitItemInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    void InitData(const CNpcVisitItem* pVisitItem, std::int32_t nIndex);
    // The frame "QualityBg{0}", the quality raised to 1.
    void SetQuality(std::int32_t nQuality);
    const CNpcVisitItem* GetVisitItem() const { return m_pVisitItem; }
    std::int32_t GetSelIndex() const { return m_nIndex; }

private:
    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::TextLabel* m_Item_name = nullptr;
    const CNpcVisitItem* m_pVisitItem = nullptr;
    std::int32_t m_nIndex = -1;
    bool m_bBound = false;
};
