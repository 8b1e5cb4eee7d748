#pragma once
// What each pending event of a plot (1 weeds to 5 animals) brings with it,
// in one table: the effect the crop in the world shows and its tip, the
// tool that treats it, the button of the plot's operation row, the mark of
// the plot cell, the clip the cell plays when the tending is accepted and
// the tip shown when another tool is applied to that plot. The tip rows do
// not follow the event order (drought shows 685 and 420, fertiliser 686
// and 421).

#include <array>
#include <cstdint>

#include "HaldenEngine/CommonXML/CommonXML.h"

struct GrowEventRow {
    std::int32_t nEvent;
    // The crop's effect id and the tool's item id in the common settings.
    std::int32_t CommonXML::*pEffect;
    std::int32_t CommonXML::*pTool;
    const char* strButton;  // in the operation row
    const char* strMark;    // in the plot cell
    const char* strClip;    // the plot cell's tending clip
    std::int32_t nMismatchTip;
    std::int32_t nWorldTip;  // the crop's floating text in the world
};

namespace growevents {

inline constexpr std::array<GrowEventRow, 5> kRows{{
    {1, &CommonXML::m_nCaoEffID, &CommonXML::m_nChuCaoItem, "Button_ChuCao", "Sprite_Cao", "GrowChuCao", 419, 684},
    {2, &CommonXML::m_nShiFeiEffID, &CommonXML::m_nShiFeiItem, "Button_ShiFei", "Sprite_Fei", "GrowShiFei", 421, 686},
    {3, &CommonXML::m_nChongEffID, &CommonXML::m_nChuChongItem, "Button_ZhuoChong", "Sprite_Chong", "GrowZhuoChong",
     422, 687},
    {4, &CommonXML::m_nGanHanEffID, &CommonXML::m_nJiaoShuiItem, "Button_JiaoShui", "Sprite_Shui", "GrowJiaoShui", 420,
     685},
    {5, &CommonXML::m_nDongWuEffID, &CommonXML::m_nQuGanDongWuItem, "Button_QuGan", "Sprite_DongWu", "GrowQuGan", 423,
     688},
}};

// The harvest clip of the plot cell.
inline constexpr const char* kHarvestClip = "GrowShouHuo";

// The row of an event 1 to 5; null for any other value.
inline const GrowEventRow* Of(std::int32_t nEvent) {
    return nEvent >= 1 && nEvent <= 5 ? &kRows[static_cast<std::size_t>(nEvent - 1)] : nullptr;
}

}  // namespace growevents
