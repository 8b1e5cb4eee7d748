#pragma once
// On the template of a wrapped list's row: how many entries a row holds and
// how far apart they stand (local x 0, m_Width, 2 x m_Width, ...).
//
// Settings: m_Count, m_Width.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class UIWrapContentItem : public stage::CopyableComponent<UIWrapContentItem> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;

    // The rows of a list of nEntries: a last row may be part full; a count
    // per row below 1 is taken as 1.
    std::int32_t RowCount(std::int32_t nEntries) const;
    float EntryX(std::int32_t nIndexInRow) const { return static_cast<float>(m_Width) * static_cast<float>(nIndexInRow); }

    std::int32_t m_Count = 1;
    std::int32_t m_Width = 0;
};
