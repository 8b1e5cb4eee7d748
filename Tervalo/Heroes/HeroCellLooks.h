#pragma once
// The picture rules that the hero cells share: the head picture in its
// hero-head atlas, the quality frame, the level-quality colour, the camp
// badge and the star-level text, and the small widget steps that skip a
// missing widget.

#include <cstdint>
#include <string>

#include "Stage/math/Colour.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class CHeroPair;

namespace stage {
class ImageSprite;
class NodeComponent;
class SceneNode;
class TextLabel;
class ValueSlider;
}  // namespace stage

namespace herocell {

inline constexpr const char* kCampPic = "ZhenYing_";

// "ZhenYing_" with "Xie" (3), "Zheng" (2), "Zhong" (1) or nothing.
std::string CampSprite(std::int32_t nCamp);
// The dim tint of a dead or inactive hero.
inline constexpr stage::Colour kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The widget of a direct child, or null.
template <class T>
T* Find(stage::SceneNode& node, const char* name) {
    return uicommoncell::WidgetOf<T>(uicommoncell::Child(node, name));
}

// The star level followed by the "steps" text.
std::string StarText(std::int32_t nStarLevel);
// Entry quality + 18 of the colour table.
stage::Colour QualityColour(std::int32_t nQuality);
// The row's small icon as sprite, in the hero-head atlas that holds it.
void SetHeadPicture(stage::ImageSprite* sprite, const CHeroPair& row);

void Show(stage::NodeComponent* widget, bool bShow);
void Show(stage::SceneNode* node, bool bShow);
void SetText(stage::TextLabel* label, const std::string& text);
void SetSprite(stage::ImageSprite* sprite, const std::string& name);
void SetColour(stage::ImageSprite* sprite, const stage::Colour& colour);
// The level bar and its "{0}/{1}" experience text ("MAX" without a row for
// the next level); the bar is full at the quality's highest level or
// without that row, and left alone without the quality's row.
void ShowLevelProgress(stage::ValueSlider* bar, stage::TextLabel* label, const CHero& hero);

// The hero screens' steps on the screen registry: a screen shown or hidden
// (nothing without its controller), and a switch that hides one screen and
// shows another (nothing unless both exist).
void ShowScreen(eAllUIs ui, bool bShow);
void SwitchScreen(eAllUIs from, eAllUIs to);

}  // namespace herocell
