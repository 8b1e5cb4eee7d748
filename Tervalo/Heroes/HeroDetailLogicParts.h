#pragma once
// What the hero detail screen's files share: table texts and tips, widget
// switches, the main role, the widgets of the attribute buttons, the
// equipment slots and the pills, and the cells it shares with other screens.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Fight/enumFightingLV1.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace herodetail {

inline std::string DetailText(std::int32_t nID) { return LogicCommon::TableString(nID); }

inline void SetDetailText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

inline void DetailTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

inline void ShowDetailNode(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

inline CMainRole* DetailRole() {
    const std::shared_ptr<CMainRole>& role = GamePlayerMgr::GetInstance().GetMaster();
    return role.get();
}

// The attributes of the add and subtract buttons, by the widget's suffix.
struct PointButton {
    std::string_view suffix;
    enumFightingLV1 type;
    std::string_view effect;
    std::string_view label;
};
inline constexpr std::array<PointButton, 5> kPointButtons{{
    {"Gengu", eFightingLV1_GenGu, "Sprite_AddGenGuEff", "Label_F1_GenGu"},
    {"BiLi", eFightingLV1_BiLi, "Sprite_AddBiLiEff", "Label_F1_BiLi"},
    {"DingLi", eFightingLV1_DingLi, "Sprite_AddNeiLiEff", "Label_F1_DingLi"},
    {"YunQi", eFightingLV1_YunQi, "Sprite_AddQiYunEff", "Label_F1_YunQi"},
    {"JiMin", eFightingLV1_JiMing, "Sprite_AddShenFaEff", "Label_F1_JiMin"},
}};

inline void SetDetailEnabled(stage::SceneNode* node, bool bEnable) {
    auto* button = node != nullptr ? node->GetComponent<stage::PushButton>() : nullptr;
    if (button != nullptr) button->SetEnabledState(bEnable);
}

// The equipment slots in the order they are drawn.
struct EquipSlot {
    std::int32_t part;
    std::string_view button;
};
inline constexpr std::array<EquipSlot, 6> kEquipSlots{{
    {1, "HeroEquip_Armour"}, {0, "HeroEquip_Shoe"}, {3, "HeroEquip_Necklace"},
    {4, "HeroEquip_Ring"},   {2, "HeroEquip_Weapon"}, {5, "HeroEquip_Access"},
}};

// The pills page's widgets of each attribute.
struct PillRow {
    enumFightingLV1 type;
    std::string_view button, value, count, bar;
};
inline constexpr std::array<PillRow, 5> kPillRows{{
    {eFightingLV1_GenGu, "Button_Gengu", "Label_GenGu", "Label_GenGuCount", "Slider_GenGu"},
    {eFightingLV1_BiLi, "Button_BiLi", "Label_BiLi", "Label_BiliCount", "Slider_BiLi"},
    {eFightingLV1_DingLi, "Button_DingLi", "Label_DingLi", "Label_DingLiCount", "Slider_DingLi"},
    {eFightingLV1_YunQi, "Button_YunQi", "Label_YunQi", "Label_YunQiCount", "Slider_YunQi"},
    {eFightingLV1_JiMing, "Button_JiMin", "Label_JiMin", "Label_JiMinCount", "Slider_JiMin"},
}};

// The node's cell of type T, added when it has none.
template <class T>
T& CellOf(stage::SceneNode& node) {
    T* cell = node.GetComponent<T>();
    return cell != nullptr ? *cell : *node.AddComponent<T>();
}

}  // namespace herodetail
