/*
 * Reads the wrapped row's settings, keeping the present values as defaults, and rounds a list's
 * entries up to whole rows.
 */
#include "Tervalo/UI/UIWrapContentItem.h"

#include <algorithm>

#include "Stage/scene/SettingsReader.h"

void UIWrapContentItem::ReadSettings(const stage::SettingsReader& s) {
    m_Count = s.GetInt("m_Count", m_Count);
    m_Width = s.GetInt("m_Width", m_Width);
}

std::int32_t UIWrapContentItem::RowCount(std::int32_t nEntries) const {
    if (nEntries <= 0) return 0;
    const std::int64_t perRow = std::max(1, m_Count);
    // 7 entries at 3 a row: (7 + 2) / 3 = 3.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(nEntries) + perRow - 1) / perRow);
}
