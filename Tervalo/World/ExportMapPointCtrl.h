#pragma once
// One entry of the exploration and season list, and one item of the peach
// map's carousel: the map's name and background, its lock and its passed
// mark, from the exploration row and the player's records. The placeholder
// that closes a fully passed chain carries the map id -1; an empty entry 0.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CWorldMapExporeCfgPair;

namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class ExportMapPointCtrl : public stage::CopyableComponent<ExportMapPointCtrl> {
public:
    // The colour table's rows of a passed map's name.
    static constexpr int CC_TEXT_MIJINGPASS = 59;
    static constexpr int CC_TEXT_SEASONGPASS = 60;

    void OnCreated() override { Bind(); }
    // Finds the children once; before the node is first active too.
    void Bind();

    void InitData(const CWorldMapExporeCfgPair* row);
    void InitDataEx();
    std::int32_t GetExportMapID() const { return m_nExpMapID; }
    stage::SceneNode* GetButton_Citybject();

private:
    stage::TextLabel* m_Label_Name = nullptr;
    stage::ImageSprite* m_Sprite_CityBg = nullptr;
    stage::PushButton* m_Button_City = nullptr;
    stage::ImageSprite* m_Sprite_CityLock = nullptr;
    stage::TextLabel* m_Label_Pass = nullptr;
    std::int32_t m_nExpMapID = 0;
    bool m_bBound = false;
};
