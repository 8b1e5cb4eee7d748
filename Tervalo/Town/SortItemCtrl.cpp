/*
 * Fills one ranking row from a record, or blanks it. Both UpdateItemInfo and ClearItemInfo call
 * Bind first, so either may be the first call on a row. The widget pointers may be null, and the
 * helpers skip those.
 */
#include "Tervalo/Town/SortItemCtrl.h"

#include <string>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/STop_THouse.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/TableCore/TableText.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;

constexpr const char* kMedals[] = {"bzf_1first", "bzf_2second", "bzf_3third"};

void Show(stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr && widget->Node() != nullptr) widget->Node()->SetActive(bShow);
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void SortItemCtrl::Bind() {
    // Without a node the flag stays false and a later call tries again; once set, children added
    // later are not looked up.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Sprite_Bg = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Bg"));
    m_Sprite_SortBg = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_SortBg"));
    m_Label_SortNum = WidgetOf<stage::TextLabel>(Child(node, "Label_SortNum"));
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Label_Count = WidgetOf<stage::TextLabel>(Child(node, "Label_Count"));
}

void SortItemCtrl::UpdateItemInfo(const STop_THouse* data) {
    Bind();
    if (data == nullptr || data->nRanking < 0) {
        ClearItemInfo();
        return;
    }
    // Medal and number exclude each other: rank 3 shows kMedals[2] and hides the number, rank 4
    // hides the medal and shows the number.
    const bool bTop = data->nRanking < 4;
    Show(m_Sprite_SortBg, bTop);
    // The range check keeps the index within the three medal names.
    if (m_Sprite_SortBg != nullptr && data->nRanking >= 1 && data->nRanking <= 3) {
        m_Sprite_SortBg->SetSpriteName(kMedals[data->nRanking - 1]);
    }
    Show(m_Label_SortNum, !bTop);
    if (!bTop) {
        const std::string text = LogicCommon::TableString(eEnumType_ArenaRanking);
        SetText(m_Label_SortNum, TableText::Format(eEnumType_ArenaRanking, text, data->nRanking));
    }
    // Just the name is escaped, so markup characters in it appear as plain text; the level is
    // appended afterwards.
    SetText(m_Label_Name, stage::Markup::Escape(data->szPlayerName.Value()) + " Lv" + stage::IntegerToString(data->nLev));
    SetText(m_Label_Count, stage::IntegerToString(data->nScore));
}

// Medal and number are hidden, while name and count stay active with empty text, so UpdateItemInfo
// need not show those two again.
void SortItemCtrl::ClearItemInfo() {
    Bind();
    Show(m_Sprite_SortBg, false);
    Show(m_Label_SortNum, false);
    SetText(m_Label_SortNum, std::string());
    SetText(m_Label_Name, std::string());
    SetText(m_Label_Count, std::string());
}
