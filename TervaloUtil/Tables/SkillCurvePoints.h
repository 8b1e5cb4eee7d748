#pragma once
// The points of one curve of a skill's action (body scale, effect fly speed),
// in the order its cell lists them.

#include "TervaloUtil/Tables/CurvePoint.h"

#include <optional>
#include <vector>

struct SkillCurvePoints {
    // Absent until a cell with points is parsed into the curve.
    std::optional<std::vector<CurvePoint>> m_CurvePoints;
};
