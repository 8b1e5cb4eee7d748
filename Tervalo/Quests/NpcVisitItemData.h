#pragma once
// The visit-item screen's selection: the visit item being filled (-1 for
// none) and the bag item picked for it (0 for none). It lives as long as
// the program; a give does not reset it. Main thread only.

#include <cstdint>

#include "Utilites/Core/InstanceHolder.h"

class NpcVisitItemData : public InstanceHolder<NpcVisitItemData> {
public:
    std::int32_t CurSelIndex() const { return m_nCurSelIndex; }
    void CurSelIndex(std::int32_t v) { m_nCurSelIndex = v; }
    std::int64_t CurSelOnlyID() const { return m_lCurSelOnlyID; }
    void CurSelOnlyID(std::int64_t v) { m_lCurSelOnlyID = v; }

private:
    std::int32_t m_nCurSelIndex = -1;
    std::int64_t m_lCurSelOnlyID = 0;
};
