/*
 * Finds a row's labels and sprites by child name and writes one ranking entry, or one recharge
 * offer, into them. Level, floor and tower rows are given a ranking and look the entry up in
 * RankData themselves, while a cultivation row is handed its entry. The update methods call Bind
 * first, so filling a cell does not depend on OnCreated having run. Widgets that a template lacks
 * stay empty references and are skipped when written, which lets the different list templates
 * share one cell class.
 */
#include "Tervalo/Rank/RankInfoItemCtrl.h"

#include <functional>
#include <string>
#include <utility>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Rank/RankData.h"
#include "TervaloUtil/Tables/CDiamondPair.h"

namespace {

// eEnumType_Skill_ChildType_1 is this text plus 1.
constexpr int kXiuWeiTypeText = 704;

void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void Show(const stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr && widget->Node() != nullptr) widget->Node()->SetActive(bShow);
}

// Binds each named slot to the component of the first child of that name,
// searched through the row's descendants.
template <class Slots>
void BindNamed(stage::SceneNode& node, const Slots& slots) {
    for (const auto& child : node.Children()) {
        for (const auto& slot : slots) slot.second(*child);
        BindNamed(*child, slots);
    }
}

// Pairs a child name with a setter for one reference. The setter holds the address of the
// reference, so a pair must not outlive its component; Bind keeps the pairs as locals. A reference
// already set is left alone, so the first match in depth-first order wins, and a child of the
// right name without a C leaves the slot open for a later one.
template <class C>
std::pair<const char*, std::function<void(stage::SceneNode&)>> Slot(const char* name, stage::ComponentRef<C>& ref) {
    return {name, [name, &ref](stage::SceneNode& child) {
                if (ref.Get() == nullptr && child.Name() == name) ref = stage::ComponentRef<C>(child.GetComponent<C>());
            }};
}

}  // namespace

void RankInfoItemCtrl::OnCreated() { Bind(); }

void RankInfoItemCtrl::Bind() {
    stage::SceneNode* node = Node();
    // Without a node the flag stays false and the next call tries again. Once a search has run it
    // is not repeated, even for names it did not find.
    if (node == nullptr || m_bBound) return;
    m_bBound = true;
    const std::pair<const char*, std::function<void(stage::SceneNode&)>> slots[] = {
        Slot("Item_SelectBg", m_Item_SelectBg),       Slot("Label_Name", m_Label_Name),
        Slot("Label_Level", m_Label_Level),           Slot("SpriteBg", m_SpriteBg),
        Slot("Label_Rank", m_Label_Rank),             Slot("Label_SectName", m_Label_SectName),
        Slot("Label_SectPower", m_Label_SectPower),   Slot("Label_SectMember", m_Label_SectMember),
        Slot("Label_XiuWeiType", m_Label_XiuWeiType), Slot("Label_XiuWeiValue", m_Label_XiuWeiValue),
        Slot("Label_MapLayer", m_Label_MapLayer),     Slot("Sprite_Rank", m_Sprite_Rank),
    };
    BindNamed(*node, slots);
}

// A widget reference added to the class has to be added here as well, besides its slot in Bind.
void RankInfoItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Item_SelectBg);
    v.Visit(m_Label_Name);
    v.Visit(m_Label_Level);
    v.Visit(m_SpriteBg);
    v.Visit(m_Label_Rank);
    v.Visit(m_Label_SectName);
    v.Visit(m_Label_SectPower);
    v.Visit(m_Label_SectMember);
    v.Visit(m_Label_XiuWeiType);
    v.Visit(m_Label_XiuWeiValue);
    v.Visit(m_Label_MapLayer);
    v.Visit(m_Sprite_Rank);
}

void RankInfoItemCtrl::ShowRank(std::int32_t nRanking, bool bMedals) {
    // With medals on, ranking 2 hides the label and shows the sprite RankNum2, while ranking 4
    // hides the sprite and shows the text 4. Both widgets are set in both cases, because a reused
    // row may have shown the other one before.
    const bool bMedal = bMedals && nRanking >= 1 && nRanking <= 3;
    SetLabel(m_Label_Rank.Get(), bMedal ? std::string() : std::to_string(nRanking));
    Show(m_Label_Rank.Get(), !bMedal);
    stage::ImageSprite* sprite = m_Sprite_Rank.Get();
    Show(sprite, bMedal);
    if (!bMedal || sprite == nullptr) return;
    sprite->SetSpriteName(kMedalSprite + std::to_string(nRanking));
    sprite->MakePixelPerfect();
}

void RankInfoItemCtrl::UpdateLevelData(std::int32_t nRank) {
    Bind();
    // The ranking is stored even if the lookup then fails; in that case the widgets keep what they
    // showed before.
    m_nRankID = nRank;
    const STop_Level* entry = RankData::GetInstance().GetTop_LevelRank(nRank);
    if (entry == nullptr) return;
    Show(m_Item_SelectBg.Get(), false);
    ShowRank(entry->nRanking, true);
    SetLabel(m_Label_SectName.Get(), "");
    // The name is player text, so it is escaped to keep markup in it from being interpreted by the
    // label.
    SetLabel(m_Label_Name.Get(), stage::Markup::Escape(entry->szPlayerName.Value()));
    SetLabel(m_Label_Level.Get(), std::to_string(entry->nLev));
}

void RankInfoItemCtrl::UpdateXiuweData(const STop_XiuWei& entry, std::int32_t eType) {
    Bind();
    m_nRankID = entry.nRanking;
    Show(m_Item_SelectBg.Get(), false);
    ShowRank(entry.nRanking, true);
    // Type 1 reads text 705 and type 7 text 711.
    SetLabel(m_Label_XiuWeiType.Get(), LogicCommon::TableString(kXiuWeiTypeText + eType));
    SetLabel(m_Label_Name.Get(), stage::Markup::Escape(entry.szPlayerName.Value()));
    SetLabel(m_Label_XiuWeiValue.Get(), std::to_string(entry.nValue));
}

void RankInfoItemCtrl::ShowLayerRow(std::int32_t nRanking, std::int32_t nLayer, const char* name, std::int32_t nLev) {
    Show(m_Item_SelectBg.Get(), false);
    // Medals are off for these rows, so the first three places show their number too.
    ShowRank(nRanking, false);
    SetLabel(m_Label_MapLayer.Get(), std::to_string(nLayer));
    SetLabel(m_Label_Name.Get(), stage::Markup::Escape(name));
    SetLabel(m_Label_Level.Get(), std::to_string(nLev));
}

void RankInfoItemCtrl::UpdateFloorData(std::int32_t nRank) {
    Bind();
    m_nRankID = nRank;
    if (const STop_WuLiang* e = RankData::GetInstance().GetTop_FloorRank(nRank))
        ShowLayerRow(e->nRanking, e->nLayer, e->szPlayerName.Value().c_str(), e->nLev);
}

void RankInfoItemCtrl::UpdatePaTaData(std::int32_t nRank) {
    Bind();
    m_nRankID = nRank;
    if (const STop_PaTa* e = RankData::GetInstance().GetTop_PaTaRank(nRank))
        ShowLayerRow(e->nRanking, e->nLayer, e->szPlayerName.Value().c_str(), e->nLev);
}

void RankItemCtrl::OnCreated() { Bind(); }

void RankItemCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr || m_bBound) return;
    m_bBound = true;
    const std::pair<const char*, std::function<void(stage::SceneNode&)>> slots[] = {
        Slot("Label_Rank", m_Label_Rank), Slot("Label_Desc", m_Label_Desc),
        Slot("Play_Name", m_Play_Name),   Slot("Head_Icon", m_Head_Icon),
        Slot("Button_pk", m_Button_pk),   Slot("Sprite_SpecialBg", m_Sprite_SpecialBg),
    };
    BindNamed(*node, slots);
}

void RankItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Label_Rank);
    v.Visit(m_Label_Desc);
    v.Visit(m_Play_Name);
    v.Visit(m_Head_Icon);
    v.Visit(m_Button_pk);
    v.Visit(m_Sprite_SpecialBg);
}

void RankItemCtrl::UpdateRankItem(const CDiamondPair* pair) {
    Bind();
    // The pointer is kept, not a copy of the offer, so the pair has to outlive its use through
    // this cell. Null clears the pointer but leaves the widgets as they were.
    m_pRechargeItemPair = pair;
    if (pair == nullptr) return;
    if (stage::ImageSprite* icon = m_Head_Icon.Get()) icon->SetSpriteName("Recharge_" + std::to_string(pair->m_nID));
    SetLabel(m_Label_Rank.Get(), pair->strRMB());
    SetLabel(m_Label_Desc.Get(), pair->strDesc());
    SetLabel(m_Play_Name.Get(), pair->strName());
    Show(m_Sprite_SpecialBg.Get(), pair->m_bIsRecommendation);
}

// Null as long as Bind has not found the button.
stage::SceneNode* RankItemCtrl::GetButton_PkObj() const {
    const stage::PushButton* button = m_Button_pk.Get();
    return button != nullptr ? button->Node() : nullptr;
}
