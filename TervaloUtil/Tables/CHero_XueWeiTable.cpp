/*
 * Builds the bonus text of an acupoint and places its name label beside the button. Pivot and
 * offset come from the same m_nShowNamePos, so the two switches have to change together.
 */
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"

#include "TervaloUtil/Tables/BonusText.h"

namespace {

// m_nShowNamePos: the side of the acupoint button the name label sits on.
constexpr std::int32_t kAbove = 1;
constexpr std::int32_t kRight = 2;
constexpr std::int32_t kBelow = 3;
constexpr std::int32_t kLeft = 4;
constexpr float kAboveBelowOffset = 35.0f;
constexpr float kSideOffset = 20.0f;

}  // namespace

std::string CHero_XueWeiPair::GetProInfo(bool bLine) const {
    return BonusText::Build("", m_dicXueWeiPro, BonusText::kFightAttributeCaptions, "", bLine);
}

stage::Pivot CHero_XueWeiPair::GetXueWeiNameShowPivot() const {
    switch (m_nShowNamePos) {
        // The pivot is the label edge facing the button: a label on the right is held at its left
        // edge, so a longer name grows away from the button.
        case kRight: return stage::Pivot::Left;
        case kLeft: return stage::Pivot::Right;
        default: return stage::Pivot::Center;
    }
}

stage::Vector3 CHero_XueWeiPair::GetXueWeiNameShowPos() const {
    switch (m_nShowNamePos) {
        case kAbove: return {0.0f, kAboveBelowOffset, 0.0f};
        case kRight: return {kSideOffset, 0.0f, 0.0f};
        case kBelow: return {0.0f, -kAboveBelowOffset, 0.0f};
        case kLeft: return {-kSideOffset, 0.0f, 0.0f};
        // An unknown side puts the label, centred, right on the button.
        default: return stage::Vector3(0.0f);
    }
}
