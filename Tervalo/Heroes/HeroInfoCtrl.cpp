/*
 * Draws one roster cell from a hero and passes its click on to the detail screen. InitHeroData is
 * the main entry: it resolves the hero's table row, hands the portrait to a HeroHeadCtrl on the
 * head child, then sets badge, texts, tint and marks, falling back to ClearData when there is
 * nothing to draw. The public drawing methods call Bind first, so they work whether or not the
 * child pointers have been looked up yet. The stored only id links the steps: drawing sets it, and
 * the click handler later uses it to tell the detail screen and the voice which hero is meant.
 */
#include "Tervalo/Heroes/HeroInfoCtrl.h"

#include <memory>
#include <optional>
#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHeroTable.h"

// The lookup runs once per object: m_pBoundTo remembers where the pointers came from, so repeated
// calls return at once. A copied cell that carries its source's pointers has a different Node(),
// fails the comparison and finds its own children instead of drawing into the source's.
void HeroInfoCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    using herocell::Find;
    m_Sprite_HeroBg = Find<stage::PushButton>(node, "Sprite_HeroBg");
    m_HeroHead = uicommoncell::Child(node, "HeroHead");
    m_Label_HeroLevel = Find<stage::TextLabel>(node, "Label_HeroLevel");
    m_Sprite_BattleState = Find<stage::ImageSprite>(node, "Sprite_BattleState");
    m_Sprite_LevelBg = Find<stage::ImageSprite>(node, "Sprite_LevelBg");
    m_Sprite_Camp = Find<stage::ImageSprite>(node, "Sprite_Camp");
    m_tishi = Find<stage::ImageSprite>(node, "tishi");
    m_Label_HeroStarLevel = Find<stage::TextLabel>(node, "Label_HeroStarLevel");
    m_Sprite_StarLevelBg = Find<stage::ImageSprite>(node, "Sprite_StarLevelBg");
    m_Sprite_ExpState = Find<stage::ImageSprite>(node, "Sprite_ExpState");
    m_Sprite_SelBg = Find<stage::ImageSprite>(node, "Sprite_SelBg");
    m_Sprite_DeadState = Find<stage::ImageSprite>(node, "Sprite_DeadState");
}

namespace {

// The head component is added on first use, so a template whose head object lacks one still works.
// Null comes back for a null head object, and callers test for it.
HeroHeadCtrl* CellHead(stage::SceneNode* head) {
    if (head == nullptr) return nullptr;
    HeroHeadCtrl* ctrl = head->GetComponent<HeroHeadCtrl>();
    return ctrl != nullptr ? ctrl : head->AddComponent<HeroHeadCtrl>();
}

// The bag's equipment, for the hint mark.
std::optional<CPack::ItemList> BagEquipmentItems() {
    // No main role or no bag gives nullopt, which differs from a bag holding no equipment: the
    // caller turns the first into a null pointer and the second into a pointer to an empty list.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return std::nullopt;
    return bag->getItemListByType(eItem_Type::eType_ZhuangBei);
}

}  // namespace

void HeroInfoCtrl::InitHeroData(const CHero* pHero, bool bSelect) {
    Bind();
    if (pHero == nullptr || m_HeroHead == nullptr) {
        ClearData(true);
        return;
    }
    const CHeroPair* row = hero_rows::HeroRow(pHero->ID());
    if (row == nullptr) {
        // The id already stored stays, not the id of this hero, because m_lOnlyID is assigned only
        // after the row has been found.
        ClearData(false);
        return;
    }
    m_lOnlyID = pHero->OnlyID();
    if (HeroHeadCtrl* head = CellHead(m_HeroHead)) head->InitHeroHead(pHero);
    herocell::Show(m_Sprite_Camp, row->m_nCamp != 0);
    // Camp 0 hides the badge. Camps 1 to 3 have a sprite, and another value, such as 4, leaves the
    // badge shown with an empty sprite name.
    if (row->m_nCamp != 0) herocell::SetSprite(m_Sprite_Camp, row->m_nCamp >= 1 && row->m_nCamp <= 3
                                                                   ? herocell::CampSprite(row->m_nCamp)
                                                                   : std::string());
    herocell::SetText(m_Label_HeroLevel, std::to_string(pHero->GetLevel()));
    const stage::Colour tint = herocell::QualityColour(pHero->GetQuality());
    herocell::SetColour(m_Sprite_LevelBg, tint);
    // Star level 0 hides both the label and its background, so their text and tint are set only
    // from level 1 upwards.
    const bool bStar = pHero->GetStarLevel() >= 1;
    herocell::Show(m_Label_HeroStarLevel, bStar);
    herocell::Show(m_Sprite_StarLevelBg, bStar);
    if (bStar) {
        herocell::SetText(m_Label_HeroStarLevel, herocell::StarText(pHero->GetStarLevel()));
        herocell::SetColour(m_Sprite_StarLevelBg, tint);
    }
    herocell::Show(m_Sprite_BattleState, pHero->State() == eHS_Fight);
    // Either sign of death is enough: the state eHS_Dead or the hero's own Die(), so a hero in
    // another state can still carry the mark.
    herocell::Show(m_Sprite_DeadState, pHero->State() == eHS_Dead || pHero->Die());
    SetCurSelect(bSelect);
    bool bTips = false;
    // The hint is worked out for formation heroes only, which also spares the bag lookup for the
    // others. The optional is a local that outlives the call, so the pointer passed into it stays
    // valid meanwhile.
    if (pHero->State() == eHS_Fight) {
        const std::optional<CPack::ItemList> equipment = BagEquipmentItems();
        // IsCanShowTips reads the hero's own records only.
        bTips = const_cast<CHero*>(pHero)->IsCanShowTips(equipment ? &*equipment : nullptr);
    }
    ShowAtlasTips(bTips);
    herocell::Show(m_Sprite_ExpState, !pHero->IsCanExperience());
}

void HeroInfoCtrl::ClearData(bool bResetID) {
    Bind();
    if (m_HeroHead == nullptr) return;
    if (bResetID) m_lOnlyID = 0;
    if (HeroHeadCtrl* head = CellHead(m_HeroHead)) head->InitHeroHead(nullptr);
    herocell::Show(m_Sprite_Camp, false);
    herocell::Show(m_Sprite_BattleState, false);
    herocell::Show(m_Sprite_DeadState, false);
    ShowAtlasTips(false);
    herocell::Show(m_Sprite_ExpState, false);
    herocell::SetText(m_Label_HeroLevel, "0");
    herocell::SetColour(m_Sprite_LevelBg, herocell::QualityColour(1));
}

void HeroInfoCtrl::SetCurSelect(bool bSelect) {
    Bind();
    m_bSelected = bSelect;
    herocell::Show(m_Sprite_SelBg, bSelect);
    if (Node() != nullptr) {
        // The scale is set outright rather than multiplied, so selecting twice still gives 1.1 and
        // deselecting returns to exactly 1.
        const float s = bSelect ? kSelectScale : 1.0f;
        Node()->GetPlacement().SetLocalScale({s, s, s});
    }
}

void HeroInfoCtrl::ShowAtlasTips(bool bShow) {
    Bind();
    herocell::Show(m_tishi, bShow);
}

stage::SceneNode* HeroInfoCtrl::GetHeroInfoBtnObj() const {
    return m_Sprite_HeroBg != nullptr ? m_Sprite_HeroBg->Node() : nullptr;
}

void HeroInfoCtrl::Button_HeroInfoOnClick(stage::SceneNode* obj) {
    HeroData& data = HeroData::GetInstance();
    // While custom materials are chosen the click changes neither selection nor detail screen; it
    // only shows the tip, if the string table has a text for it.
    if (data.GetCustomMatCount() > 0) {
        const std::string text = LogicCommon::TableString(eEnumType_NoCanChangeWin);
        if (!text.empty()) LogicCommon::ShowTips(text);
        return;
    }
    data.SetCurSelObj(obj);
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->ShowHeroInfo(m_lOnlyID, false, true, false);
    data.PlayHeroSound(m_lOnlyID);
}
