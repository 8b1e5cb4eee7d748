/*
 * Fills the area buttons and city entries of the world map from table rows and player data, and
 * turns their clicks into calls on WorldMapLogic. Both classes look up their child widgets on
 * first use, so an update may come before the node has been activated. An update stores the id
 * that a later click reads, the area in _nStation and the food in m_nFoodID, so a click acts on
 * whatever was shown last.
 */
#include "Tervalo/World/WorldMapPointCtrls.h"

#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCollider.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;
namespace w = worldmapscreens;

// Acts on the widget's whole node, so children of that node go with it. A null widget is skipped,
// which lets a copy lack one of its children.
void Show(stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr && widget->Node() != nullptr) widget->Node()->SetActive(bShow);
}

void SetText(stage::TextLabel* label, const std::string& strText) {
    if (label != nullptr) label->SetText(strText);
}

}  // namespace

// ---- the area button

void MapPointCtrl::Bind() {
    // The flag is set after the node test: a call made without a node leaves it false and a later
    // call tries again. Once set, a child that was not found stays null and is not looked up
    // again.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Sprite_City = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_City"));
    m_Button_City = WidgetOf<stage::PushButton>(Child(node, "Button_City"));
    m_Sprite_CityLock = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_CityLock"));
    m_Label_Pass = WidgetOf<stage::TextLabel>(Child(node, "Label_Pass"));
}

stage::SceneNode* MapPointCtrl::GetButton_CityObj() {
    Bind();
    return m_Button_City != nullptr ? m_Button_City->Node() : nullptr;
}

bool MapPointCtrl::UpdateItemInfo(const CWorldMapAreaCfgPair* row) {
    if (row == nullptr) return false;
    Bind();
    // Stored for a locked area too, so GetMapID answers in both states.
    _nStation = row->m_nID;
    const TableCommon& rules = TableCommon::Instance();
    // An id below 1 counts as locked without asking the rules.
    const bool bUnLock = row->m_nID >= 1 && rules.IsUnLock(row);
    Show(m_Label_Name, bUnLock);
    if (bUnLock && m_Label_Name != nullptr) {
        // With m_bIsLineName set the label is 30 wide, otherwise 160.
        m_Label_Name->SetWidth(row->m_bIsLineName ? kLineNameWidth : kNameWidth);
        m_Label_Name->SetText(row->m_strSpeName);
    }
    if (m_Sprite_City != nullptr) m_Sprite_City->SetSpriteName(row->m_strSpriteName);
    Show(m_Button_City, bUnLock);
    if (bUnLock && m_Button_City != nullptr) {
        // The click area follows the row's button size, with no depth, because areas differ in
        // size while the copies share one template.
        if (auto* box = m_Button_City->Node()->GetComponent<stage::UiCollider>()) {
            box->SetBoxSize({static_cast<float>(row->m_sBtnSize.nWidth), static_cast<float>(row->m_sBtnSize.nHeight), 0.0f});
        }
    }
    Show(m_Sprite_CityLock, !bUnLock);
    Show(m_Label_Pass, bUnLock && rules.IsPassMapArena(row));
    return bUnLock;
}

void MapPointCtrl::Button_CityOnBtnClick(stage::SceneNode* /*obj*/) {
    // The id is 0 until UpdateItemInfo has run with a row.
    if (WorldMapLogic* map = WorldMapLogic::GetInstance()) map->ShowInfo(_nStation, true);
}

// ---- the city entry

void CityListInfoCtrl::Bind() {
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Label_CityName = WidgetOf<stage::TextLabel>(Child(node, "Label_CityName"));
    m_Label_CityFood = WidgetOf<stage::TextLabel>(Child(node, "Label_CityFood"));
    m_Label_CityLevel = WidgetOf<stage::TextLabel>(Child(node, "Label_CityLevel"));
    m_Button_GoSearch = WidgetOf<stage::PushButton>(Child(node, "Button_GoSearch"));
    m_Label_Pass = WidgetOf<stage::TextLabel>(Child(node, "Label_Pass"));
    m_Label_Recommend = WidgetOf<stage::TextLabel>(Child(node, "Label_Recommend"));
}

stage::SceneNode* CityListInfoCtrl::GetButton_GoSearchObj() {
    Bind();
    return m_Button_GoSearch != nullptr ? m_Button_GoSearch->Node() : nullptr;
}

std::string CityListInfoCtrl::FoodText(const std::string& strName, std::int32_t nHeld) {
    const std::string strColour =
        CColor_Configure::Instance().getColorString(nHeld >= 1 ? CC_Meet_Color : CC_NotMeet_Color);
    // For a food called Rice, 3 held gives "(3)" in colour row 15, 0 held gives "(0)" in row 16,
    // and 120 held gives "(99+)"; 99 is still written out. The count's colour is not closed here,
    // so text appended to the result would follow it.
    const std::string strCount = nHeld >= 100 ? std::string("99+") : std::to_string(nHeld);
    return "[000000]" + strName + "[-]" + strColour + "(" + strCount + ")";
}

void CityListInfoCtrl::ClearCityInfo() {
    Bind();
    // With the id at 0 a click on the search button does nothing.
    m_nFoodID = 0;
    SetText(m_Label_CityName, {});
    SetText(m_Label_CityFood, {});
    SetText(m_Label_CityLevel, {});
    Show(m_Label_Pass, false);
    Show(m_Label_Recommend, false);
    Show(m_Button_GoSearch, false);
}

void CityListInfoCtrl::UpdateCityInfo(const CMapAreaInfo* info, std::int32_t nRecommendID) {
    Bind();
    if (info == nullptr) {
        ClearCityInfo();
        return;
    }
    m_nFoodID = info->m_nNeedFood;
    SetText(m_Label_CityName, w::WorldMapName(info->m_nMapID));
    const bool bPass = w::IsPassed(info->m_nMapID);
    Show(m_Label_Pass, bPass);
    // A needed food below 1 means no lookup; that case and a food without an item row both leave
    // the food label empty.
    const auto food = info->m_nNeedFood >= 1 ? w::ItemRow(info->m_nNeedFood) : nullptr;
    SetText(m_Label_CityFood, food ? FoodText(food->strName(), w::HeldCount(info->m_nNeedFood)) : std::string());
    SetText(m_Label_CityLevel, std::to_string(info->m_nLevel));
    // The passed mark wins: a recommended city that is already passed shows no recommendation.
    Show(m_Label_Recommend, info->m_nMapID == nRecommendID && !bPass);
    Show(m_Button_GoSearch, true);
}

void CityListInfoCtrl::Button_GoSearchOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_nFoodID < 1) return;
    // The count is read again at the click, so food gained or used since the last update is taken
    // into account.
    if (w::HeldCount(m_nFoodID) >= 1) {
        if (WorldMapLogic* map = WorldMapLogic::GetInstance()) map->GoSearch(m_nFoodID);
        return;
    }
    if (const auto food = w::ItemRow(m_nFoodID)) w::ShowTip(w::Text(eEnumType_NoFoodGoSearch, food->strName()));
}
