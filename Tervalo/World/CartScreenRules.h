#pragma once
// What the cart screens share: widgets written past a missing one, table
// texts that stay empty when they do not format, the UI effects started and
// stopped, the robbery chances and the main role's silver.

#include <cstdint>
#include <string>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Logging/DebugCustom.h"

class CCartPair;
class SCartDataServer;

namespace stage {
class ImageSprite;
class NodeComponent;
class PushButton;
class SceneNode;
class TextLabel;
class Widget;
}  // namespace stage

namespace cartscreens {

// A direct child of the node by name (inactive ones too), or none.
stage::NodeRef ChildNode(stage::SceneNode& node, const char* name);
template <class T>
stage::ComponentRef<T> Child(stage::SceneNode& node, const char* name) {
    stage::SceneNode* child = ChildNode(node, name).Get();
    return stage::ComponentRef<T>(child != nullptr ? child->GetComponent<T>() : nullptr);
}
// The Cart row of a record's quality; null without a base part or row.
const CCartPair* RowOf(const SCartDataServer* pData);
void Depth(stage::Widget* widget, int nDepth);

void SetText(stage::TextLabel* label, const std::string& strText);
void SetSprite(stage::ImageSprite* sprite, const std::string& strName);
void Show(const stage::NodeComponent* widget, bool bShow);
void Show(stage::SceneNode* node, bool bShow);
void SetEnabled(stage::PushButton* button, bool bEnabled);
bool IsEnabled(const stage::PushButton* button);

// The table text formatted; empty (logged) when it does not format, so a
// damaged text never reaches a label half-filled.
template <class... Args>
std::string Format(int nTextID, const Args&... args) {
    std::string out;
    if (stage::TryFormat(out, LogicCommon::TableString(nTextID), args...)) return out;
    DebugCustom::LogError("cart screens: table text " + std::to_string(nTextID) + " does not format");
    return {};
}
void ShowTip(const std::string& strText);
void Tip(int nTextID);
// "{0}x{1}" of string 11 and the missing silver.
void NoSilverTip(std::int32_t nMissing);

// The UI effect of a node stopped, or restarted from its beginning.
void StopEffect(stage::SceneNode* node);
void StartEffect(stage::SceneNode* node);

std::int32_t Silver();
// The robberies the player may still make today, not clamped.
std::int32_t FightChancesLeft();
// The own cart's record base is there with a quality of 1 or more.
bool HasMyCart();

}  // namespace cartscreens
