/*
 * Fills one cell from a character's skill or from a genius, and handles the clicks on it. Both
 * skill forms go through FillSkill, or through ClearData when there is nothing to draw, while a
 * genius is drawn by UpdateGeniusData alone. The drawing entry points call Bind first, because the
 * child pointers are null until then. The id last given is kept in m_ustSkillID and the click
 * handlers act on it, so a cell must be filled before its clicks mean anything. Those handlers
 * write the selection or the locks into the shared HeroData and then ask the skills page or
 * UIUpdate to redraw.
 */
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"

#include <algorithm>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

using herocell::Find;
using herocell::SetSprite;
using herocell::SetText;
using herocell::Show;

// Only these two types change a cell: the first selects the other form of the level text, the
// second is the one type that can show the chain mark.
constexpr std::int32_t kSkillType_JueJi = 4;
constexpr std::int32_t kSkillType_WaiGong = 1;

std::string SkillCellText(std::int32_t nID) { return LogicCommon::TableString(nID); }
std::string ColourCode(std::int32_t nColour) { return CColor_Configure::Instance().getColorString(nColour); }

// The table keeps types as text; they are converted here so that they can be compared with the
// numeric constants and arguments.
std::int32_t RowType(const CSkillPair& row) { return static_cast<std::int32_t>(CSkillTable::GetType(row.m_strType)); }
std::int32_t RowChildType(const CSkillPair& row) {
    return static_cast<std::int32_t>(CSkillTable::GetChildType(row.m_strChildType));
}

}  // namespace

// An id of zero or less gives an empty look. A custom skill takes two steps: its record is
// fetched, then the record's nSkillIcon is used as a skill-table id to get the row. If the record
// is gone, bCustom stays set with no row, and Found() is false.
HeroSkillLook HeroSkillLook::Of(std::int64_t nSkillID) {
    HeroSkillLook look;
    if (nSkillID <= 0) return look;
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    if (customs.IsCustomSkill(nSkillID)) {
        look.bCustom = true;
        look.custom = customs.GetCustomSkill(nSkillID);
        if (look.custom != nullptr) look.row = hero_rows::SkillRow(look.custom->nSkillIcon);
        return look;
    }
    look.row = hero_rows::SkillRow(nSkillID);
    return look;
}

// Call this and Name() only when Found() is true; without a custom record they read the row
// unchecked.
std::int32_t HeroSkillLook::Quality() const { return custom != nullptr ? custom->nQuality : row->m_nQuality; }

std::string HeroSkillLook::Name() const {
    return custom != nullptr ? stage::Markup::Escape(custom->strSkillName.Value()) : row->GetSkillName();
}

void HeroDetailSkillInfoCtrl::Bind() {
    // The search runs once per node. If the component finds itself on another node than the
    // remembered one, it searches again and does not keep pointers to the old node's children.
    // Without a node nothing is remembered, so a later call tries again.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Item_Bg = Find<stage::ImageSprite>(node, "Item_Bg");
    m_Item_Icon = Find<stage::ImageSprite>(node, "Item_Icon");
    m_Item_Quality = Find<stage::ImageSprite>(node, "Item_Quality");
    m_Item_CanChange = Find<stage::ImageSprite>(node, "Item_CanChange");
    m_Item_UseBg = Find<stage::ImageSprite>(node, "Item_UseBg");
    m_Item_SelectBg = Find<stage::ImageSprite>(node, "Item_SelectBg");
    m_tishi = Find<stage::ImageSprite>(node, "tishi");
    m_Item_Lock = Find<stage::ImageSprite>(node, "Item_Lock");
    m_Label_Name = Find<stage::TextLabel>(node, "Label_Name");
    m_Label_Level = Find<stage::TextLabel>(node, "Label_Level");
    m_Label_TuPoing = Find<stage::TextLabel>(node, "Label_TuPoing");
    m_Item_Init = Find<stage::ImageSprite>(node, "Item_Init");
    m_Label_Desc = Find<stage::TextLabel>(node, "Label_Desc");
    m_Button_Lock = Find<stage::PushButton>(node, "Button_Lock");
    m_Sprite_NextBg = Find<stage::ImageSprite>(node, "Sprite_NextBg");
    // The widgets count from 1 and the array from 0: m_Sprite_Star[0] is "Sprite_Star1" and the
    // last is "Sprite_Star12".
    for (std::int32_t k = 0; k < kStars; ++k) {
        const std::string name = "Sprite_Star" + std::to_string(k + 1);
        m_Sprite_Star[k] = Find<stage::ImageSprite>(node, name.c_str());
    }
}

void HeroDetailSkillInfoCtrl::InitSkillData(const CCharSkill* pSkill, const std::vector<std::int64_t>* lstSelSkillID,
                                            bool bShowChange, bool bSelect, bool bCanLvlUp, std::int32_t nNextActID,
                                            std::int32_t childType) {
    Bind();
    if (pSkill == nullptr) return ClearData(true, false, bSelect);
    FillSkill(*pSkill, false, lstSelSkillID, 0, bShowChange, bSelect, bCanLvlUp, nNextActID, childType);
}

void HeroDetailSkillInfoCtrl::InitSkillDataEx(const CCharSkill* pSkill, std::int64_t nSelSkillID, bool bShowChange,
                                              bool bSelect, bool bCanLvlUp) {
    Bind();
    if (pSkill == nullptr) return ClearData(true, true, false);
    FillSkill(*pSkill, true, nullptr, nSelSkillID, bShowChange, bSelect, bCanLvlUp, 0, 0);
}

// Shared by both forms, which differ in how they name the chosen skill: the list form passes a
// list of ids, the slot form one id and no list. The caller must have called Bind.
void HeroDetailSkillInfoCtrl::FillSkill(const CCharSkill& skill, bool bSlot,
                                        const std::vector<std::int64_t>* lstSelSkillID, std::int64_t nSelSkillID,
                                        bool bShowChange, bool bSelect, bool bCanLvlUp, std::int32_t nNextActID,
                                        std::int32_t childType) {
    m_ustSkillID = skill.GetSkillID();
    const bool bInList = lstSelSkillID != nullptr && std::find(lstSelSkillID->begin(), lstSelSkillID->end(),
                                                               m_ustSkillID) != lstSelSkillID->end();
    const HeroSkillLook look = HeroSkillLook::Of(skill.GetSkillID());
    // The id is kept here, as bClear is false: the skill exists but cannot be drawn, and
    // GetSkillID still reports it. A null skill, by contrast, resets the id to 0.
    if (!look.Found()) return ClearData(false, bSlot, bSlot ? false : bSelect);
    const CSkillPair& row = *look.row;
    if (m_Item_Icon != nullptr) {
        m_Item_Icon->SetAtlas(uicommoncell::ItemAtlas(row.m_strSkillIcon, eShowType_Item));
        m_Item_Icon->SetSpriteName(row.m_strSkillIcon);
    }
    const std::int32_t quality = look.Quality();
    // The round frame is named after the quality, so quality 3 uses "skillPro3".
    SetSprite(m_Item_Quality, bSlot ? stage::Format("skillPro{0}", quality) : uicommoncell::QualityBg(quality));
    if (m_Label_Name != nullptr) {
        m_Label_Name->SetText(look.Name());
        m_Label_Name->SetColour(herocell::QualityColour(quality));
    }
    // The use-slot form takes a custom skill's own type, the list form its icon row's.
    const std::int32_t K = bSlot && look.custom != nullptr ? look.custom->nSkillType : RowType(row);
    const bool bInUse = bSlot ? nSelSkillID == m_ustSkillID : bInList;
    if (!bSlot) {
        // The chain mark needs a skill of the right type that is not already in the list, has the
        // wanted child type and accepts the given act id. An nNextActID of 0 switches the mark
        // off. Use slots leave this sprite as it is.
        const bool bNext = K == kSkillType_WaiGong && nNextActID >= 1 && !bInList && childType == RowChildType(row) &&
                           row.IsNextActID(nNextActID);
        Show(m_Sprite_NextBg, bNext);
    }
    Show(m_Item_UseBg, bInUse);
    // In-use and can-change exclude each other. With skill 1001 chosen and bShowChange set, the
    // slot holding 1001 shows in-use and a slot holding 1002 shows can-change.
    const bool bCanChange = bShowChange && (bSlot ? nSelSkillID != m_ustSkillID : !bInList);
    Show(m_Item_CanChange, bCanChange);
    // A cell that can be changed is highlighted as well, even if it is not selected itself.
    Show(m_Item_SelectBg, bSelect || bCanChange);
    Show(m_tishi, bCanLvlUp);
    SetText(m_Label_Level, CSkillTable::GetSkillLevelString(skill.GetSkillLv(), K == kSkillType_JueJi));
    if (m_Label_TuPoing != nullptr) {
        // The breakthrough mark is asked of the hero the screen currently shows, not of the skill,
        // and is hidden when there is no hero.
        const std::shared_ptr<CHero>& hero = HeroData::GetInstance().m_pHero;
        Show(m_Label_TuPoing, hero && hero->IsTuPo(m_ustSkillID));
    }
    SetSkillStar(skill.GetSkillStar());
}

void HeroDetailSkillInfoCtrl::ClearData(bool bClear, bool bCircle, bool bSelect) {
    Bind();
    if (bClear) m_ustSkillID = 0;
    if (m_Item_Icon != nullptr) m_Item_Icon->ClearAtlas();
    SetSprite(m_Item_Quality, bCircle ? "skillPro1" : "QualityBg1");
    Show(m_Item_UseBg, false);
    Show(m_Item_CanChange, false);
    Show(m_tishi, false);
    Show(m_Item_Lock, false);
    Show(m_Item_Init, false);
    Show(m_Sprite_NextBg, false);
    Show(m_Item_SelectBg, bSelect);
    SetSkillStar(0);
}

void HeroDetailSkillInfoCtrl::SetSkillStar(std::int32_t nStar) {
    Bind();
    // A star lights when its number is at most nStar: 3 lights the first three, 0 none, and
    // anything above kStars lights them all. The rest are switched off, so a reused cell keeps no
    // old stars.
    for (std::int32_t k = 0; k < kStars; ++k) Show(m_Sprite_Star[k], nStar >= k + 1);
}

void HeroDetailSkillInfoCtrl::UpdateGeniusData(std::int32_t nSelSkillID, std::int32_t nIndex) {
    Bind();
    // The id is stored before the hero is checked, so clicks act on the new id even if nothing is
    // drawn.
    m_ustSkillID = nSelSkillID;
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    if (!hero) return;
    const auto& table = CGeniusProTable::Instance();
    const std::shared_ptr<const CGeniusProPair> row = table ? table->GetGeniusProPair(nSelSkillID) : nullptr;
    GameHeroMgr& heroes = GameHeroMgr::Instance();
    const bool bActive = heroes.IsActive(hero.get(), nSelSkillID);
    const CommonXML& xml = CommonXML::Instance();
    // Each slot has its own star requirement; any index other than 1 or 2 takes the third. If slot
    // 2 needs 4 stars, a hero with 3 sees it locked and a hero with 4 sees it open.
    const std::int32_t nNeedStar = nIndex == 1 ? xml.m_nFetterlv1 : nIndex == 2 ? xml.m_nFetterlv2 : xml.m_nFetterlv3;
    const bool bUnlocked = hero->GetStarLevel() >= nNeedStar;
    if (m_Label_Name != nullptr) {
        std::string name;
        stage::Colour colour = stage::Colour::White();
        // A locked slot names the stars it needs, together with the genius name or, without a row,
        // the slot number. An open slot shows the name followed by its active state, or the state
        // alone without a row.
        if (!bUnlocked) {
            name = row ? LogicCommon::TableFormat(eEnumType_FettersActiveName, row->m_strName, nNeedStar)
                       : LogicCommon::TableFormat(eEnumType_FettersActive, nIndex, nNeedStar);
        } else {
            name = (row ? row->m_strName : std::string()) +
                   SkillCellText(bActive ? eEnumType_ActiveInfo : eEnumType_NoActiveInfo);
            if (bActive) colour = uicommoncell::ConfigColour(CC_Meet_Color);
        }
        m_Label_Name->SetText(name);
        m_Label_Name->SetColour(colour);
    }
    if (m_Label_Desc != nullptr) {
        if (row) {
            std::string bonds;
            for (std::int32_t nHeroID : row->m_lstFetters) {
                const CHeroPair* heroRow = hero_rows::HeroRow(nHeroID);
                if (heroRow == nullptr) continue;
                const std::shared_ptr<CHero> owned = heroes.GetHeroByHeroID(nHeroID);
                // A bond hero counts when owned and in the fight or dead state, so falling in
                // battle does not turn its name back to the unmet colour.
                const bool bMet = owned && (owned->State() == eHS_Fight || owned->State() == eHS_Dead);
                if (!bonds.empty()) bonds += "、";
                // Each name closes its own colour tag, so the colour does not run on into the
                // separator or the next name.
                bonds += stage::Format("{0}{1}[-]", ColourCode(bMet ? CC_Meet_Color : CC_NotMeet_Color),
                                       hero_rows::HeroName(*heroRow));
            }
            m_Label_Desc->SetText(LogicCommon::TableFormat(eEnumType_FettersActiveAttr, bonds, row->m_strDescription));
        } else {
            m_Label_Desc->SetText(SkillCellText(hero->IsMainHero() ? eEnumType_NoActiveInfo : eEnumType_Bulid_None));
        }
    }
    // The button covers slots that are still locked or hold no genius; the lock sprite marks an
    // open slot with an active genius. An open slot whose genius is inactive shows neither.
    Show(m_Button_Lock, !bUnlocked || nSelSkillID < 1);
    Show(m_Item_Lock, bUnlocked && bActive && nSelSkillID > 0);
    SetSkillStar(0);
}

void HeroDetailSkillInfoCtrl::SkillInfoOnClick(stage::SceneNode* /*obj*/) {
    HeroData& state = HeroData::GetInstance();
    state.m_nCurSelSkillID = m_ustSkillID;
    // The trick is reset first, so a skill without tricks does not keep the previous skill's trick
    // selected.
    state.m_nCurSelTrickID = 0;
    if (m_ustSkillID > 0) {
        GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
        // Custom ids are sorted out first because their tricks come from the player's record, not
        // from the skill table.
        if (customs.IsCustomSkill(m_ustSkillID)) {
            const CCustomSkill* custom = customs.GetCustomSkill(m_ustSkillID);
            if (custom != nullptr && !custom->vecTrick.empty()) state.m_nCurSelTrickID = custom->vecTrick.front().nTrickID;
        } else if (const auto row = hero_rows::SkillRow(m_ustSkillID); row && !row->m_lstTrickIDs.empty()) {
            state.m_nCurSelTrickID = row->m_lstTrickIDs.front();
        }
    }
    // The local copy of the pointer keeps the hero alive through the three refreshes, even if the
    // shared one is replaced meanwhile.
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    if (auto page = HeroDetailSkillPage::OfScreen()) {
        page->RefreshSkillInfo(*hero);
        page->RefreshSelSkill(*hero, true);
        page->RefreshSkillList(*hero, false);
    }
}

// A filled cell selects its genius. An empty one explains how to unlock it, using the index that
// RefreshGeniusLv stored as the cell's name: "0" leads to genius row 1. A name that is not a
// number gives no tip.
void HeroDetailSkillInfoCtrl::GeniusInfoOnClick(stage::SceneNode* obj) {
    if (m_ustSkillID > 0) {
        HeroData::GetInstance().m_nCurSelGeniusID = static_cast<std::int32_t>(m_ustSkillID);
        UIUpdate::Instance().NeedUpdateUI(true);
        return;
    }
    if (obj == nullptr) return;
    std::int32_t n = 0;
    if (!stage::TryParseInt32(obj->Name(), n)) return;
    const auto& table = CGeniusTable::Instance();
    if (const auto row = table ? table->GetGeniusPair(n + 1) : nullptr)
        hero_rows::ShowTip(LogicCommon::TableFormat(eEnumType_UnlockGenius, row->m_strName));
}

// A click toggles the lock. The limit is tested only when adding, so a full list can still be
// reduced: with 7 and 9 locked, 7 is released, while 11 brings the tip and leaves the list and the
// screen as they are.
void HeroDetailSkillInfoCtrl::LockGeniusOnClick(stage::SceneNode* /*obj*/) {
    std::vector<std::int32_t>& locks = HeroData::GetInstance().m_lstLock;
    const auto id = static_cast<std::int32_t>(m_ustSkillID);
    if (const auto it = std::find(locks.begin(), locks.end(), id); it != locks.end()) {
        locks.erase(it);
    } else if (locks.size() >= kMaxGeniusLocks) {
        hero_rows::ShowTip(SkillCellText(eEnumType_GeniusLock));
        return;
    } else {
        locks.push_back(id);
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

void HeroDetailSkillInfoCtrl::TrickOnClick(stage::SceneNode* /*obj*/) {
    HeroData::GetInstance().m_nCurSelTrickID = static_cast<std::int32_t>(m_ustSkillID);
    UIUpdate::Instance().NeedUpdateUI(true);
}

stage::Vector3 HeroDetailSkillInfoCtrl::GetIconPos() {
    // Binding first keeps an early call from returning the zero position just because the
    // background was not looked up yet.
    Bind();
    const stage::SceneNode* bg = m_Item_Bg != nullptr ? m_Item_Bg->Node() : nullptr;
    return bg != nullptr ? bg->GetPlacement().WorldPosition() : stage::Vector3{};
}

// RefreshGeniusLv asks for this right after copying the cell, before UpdateGeniusData has run. A
// null answer means that the cell gets no lock handlers.
stage::SceneNode* HeroDetailSkillInfoCtrl::GetButton_LockObj() {
    Bind();
    return m_Button_Lock != nullptr ? m_Button_Lock->Node() : nullptr;
}
