#pragma once
// One visit cell: the wanted item of a visit-item record drawn with its
// name, greyed until it is given, or an asked slot's quality frame. It
// finds its direct children by name once, when it is created. Main thread
// only.

#include <cstdint>
#include <string>

#include "Stage/scene/NodeComponent.h"

class CNpcPair;
class CNpcVisitItem;
namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

// The two visitor screens' header: the NPC's head from the hero-head
// atlases (left as it was when no atlas holds it, hidden without an NPC),
// its name, and the talk text of step 1 of a task.
struct NpcVisitHeader {
    static void Show(stage::ImageSprite* head, stage::TextLabel* name, const CNpcPair* npc);
    static std::string TaskTalk(std::int32_t nTaskID);
};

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
