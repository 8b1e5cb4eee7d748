#pragma once
// The steps that the item cell's forms share: finding a child, its widget,
// and the frame, icon, fragment-mark, count and effect steps.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/math/Colour.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/UI/ComAtlasLogic.h"

class CItemPair;
class UIEffectCtrl;

namespace stage {
class SpriteAtlas;
class TextLabel;
}  // namespace stage

namespace uicommoncell {

// A live cell: neither null nor destroyed.
bool Live(const stage::SceneNode* obj);
stage::SceneNode* Child(stage::SceneNode& obj, const char* name);
template <class T>
T* WidgetOf(stage::SceneNode* node) {
    return node ? node->GetComponent<T>() : nullptr;
}
void SetShown(stage::SceneNode* node, bool shown);
void Hide(stage::SceneNode& obj, const char* name);

// Black for grey, else white.
stage::Colour Tint(bool grey);
stage::Colour ConfigColour(std::int32_t id);
std::string QualityBg(std::int32_t nQuality);
std::shared_ptr<stage::SpriteAtlas> ItemAtlas(const std::string& strSpriteName, eAtlasShowType eShowType);

// The icon name of an item row: its icon file, or for a skill book without
// one the skill's icon.
std::string ItemIconName(const CItemPair& row);
eAtlasShowType ItemShowType(const CItemPair& row);
std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID);
bool IsExclusiveEquip(const CItemPair& row);

struct FrameRule {
    std::int32_t nLowest;       // the lowest quality that shows a frame
    bool bTint;                 // the frame takes the grey tint
    bool bHideWithoutSprite;    // a child without a sprite is hidden
};
void SetQualityFrame(stage::SceneNode& obj, std::int32_t nQuality, const FrameRule& rule, bool bShowGray);
// Atlas first, then the sprite name; shown and tinted.
void SetIcon(stage::SceneNode& obj, const std::string& strName, eAtlasShowType eShowType, bool bShowGray,
             bool bHideWithoutSprite);
void SetSuiPianIcon(stage::SceneNode& obj, const CItemPair& row, bool bShowGray);

// "+n" in colour 20 with the plus symbol, else n; shown.
void ShowCount(stage::SceneNode& node, stage::TextLabel& label, std::int32_t nCount, bool bShowPlusSymbol);
// n in colour 16 and shown with the minus number, else hidden.
void ShowMinusOrHide(stage::SceneNode& node, stage::TextLabel& label, std::int32_t nCount, bool bShowMinusNumber);

// Shown and enabled, or hidden and disabled; without a controller hidden.
void SetEffect(stage::SceneNode& obj, bool bEnable);
// The controller's switch-off step: disabled, its effect unloaded.
void SwitchOff(UIEffectCtrl& ctrl);

}  // namespace uicommoncell
