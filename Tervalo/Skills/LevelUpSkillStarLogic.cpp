/*
 * Raises the selected skill of a hero by one star in exchange for books from the bag, then
 * compares the two stars in a success panel. The hero, the skill id, its level-up row and the
 * picks live in HeroData; a click on a book or slot changes the picks there, and Refresh redraws
 * the slots and the book list from that state. StartLevelUpSkillStar checks the picks and sends
 * the request, and AckSkillLvUpSucc later reloads the state and opens the panel. InitLogic has to
 * come first, because it attaches the UI and registers the buttons. m_bShowBase and m_bMaxLevel
 * carry the panel's mode from opening to closing.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Skills/LevelUpSkillStarLogic.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/Icon_LvUpSkillCtrl.h"
#include "Tervalo/UI/LogicView.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Core/OutsideValue.h"

namespace {

// The skill type whose books are also filtered by child type and whose damage bonus is shown in
// the success panel.
constexpr std::int32_t kStarOuterArt = 1;
// Tied to MatCells and to the four slot handlers in InitData, which list their cells by hand; a
// change of the count has to reach both.
constexpr std::size_t kStarSlots = HeroData::kStarMatSlots;
constexpr std::size_t kStarProRows = 4;

// The quality and the lookup id of a skill: a custom skill's quality and 0,
// a table skill's row quality and id; quality 1 and 0 for neither.
std::pair<std::int32_t, std::int32_t> StarKey(std::int64_t lSkillID) {
    // The custom skills are asked first, so an id known to both sources takes the custom quality.
    // A lookup id of 0 also makes TopStar go by quality.
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID))
        return {custom->nQuality, 0};
    if (const auto row = hero_rows::SkillRow(lSkillID)) return {row->m_nQuality, row->m_nID};
    return {1, 0};
}

// The result can be null, as it is while the table is not loaded, so callers test it. The shared
// pointer keeps the row alive while its texts are built.
std::shared_ptr<const CSkillLvUpPair> StarRow(std::int64_t lSkillID, std::int32_t nStar) {
    const auto& table = CSkillLvUpTable::Instance();
    if (!table) return nullptr;
    const auto [quality, lookup] = StarKey(lSkillID);
    return table->GetSkillLvUpByStar(lookup, quality, nStar);
}

void StarText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}
template <class W>
void StarShow(W* widget, bool bShow) {
    if (widget != nullptr) widget->Node()->SetActive(bShow);
}
void StarShow(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

// Adds the component on first use and returns the existing one afterwards, so repeated refreshes
// do not stack duplicates on a node.
template <class C>
C& StarComponent(stage::SceneNode& node) {
    auto* c = node.GetComponent<C>();
    return c != nullptr ? *c : *node.AddComponent<C>();
}

std::string StarString(std::int32_t nID) { return LogicCommon::TableString(nID); }

// The order is the slot order: cell i shows pick i and needed quality i, and its click removes
// pick i. An entry may be null, so each user checks it.
std::array<stage::PushButton*, kStarSlots> MatCells(LevelUpSkillStarUI& ui) {
    return {ui.GetIcon_SelSkill1Object(), ui.GetIcon_SelSkill2Object(), ui.GetIcon_SelSkill3Object(),
            ui.GetIcon_SelSkill4Object()};
}

// The result is a bare pointer that keeps nothing alive; use it at once and do not hold it across
// a change of the bag.
CCharItem* StarBagItem(std::int64_t lOnlyID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    return bag != nullptr ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

}  // namespace

// ---- the rules of the numbers

std::int32_t LevelUpSkillStarLogic::TopStar(const CSkillLvUpPair* row, std::int64_t lSkillID) {
    const auto& table = CSkillLvUpTable::Instance();
    // A top of 0 makes IsMaxed true even at star 0, so a missing table leads to the panel instead
    // of a raise request.
    if (!table) return 0;
    const auto [quality, lookup] = StarKey(lSkillID);
    if (row != nullptr && row->m_nSkillID > 0 && lookup > 0) return table->GetMaxStarBySkillID(lookup);
    return table->GetMaxStarByQuality(quality);
}

// The percentage comes from the row and is the same for each attribute; just the flat part depends
// on nProIndex. With a base of 0.5 and a value of 30 the text joins 50 percent and +30; with a
// value of 0 it is the percentage alone.
std::string LevelUpSkillStarLogic::ValueText(const CSkillLvUpPair& row, std::int32_t nProIndex) {
    const std::int32_t v = row.GetLvUpValue(nProIndex);
    const float p = row.m_fBaseValuePer * 100.0f;
    if (v >= 1) return stage::Format("{0}% +{1}", p, v);
    if (p > 0.0f) return stage::Format("{0}%", p);
    return "+0";
}

std::string LevelUpSkillStarLogic::DamageText(const CSkillLvUpPair* row) {
    // No row gives an empty text, not "+0", so the new-star label stays blank when the next star
    // has no row.
    if (row == nullptr) return {};
    const float scaled = row->m_fDamMod * 100.0f;
    // A table's damage bonus is outside input: a huge or broken cell holds
    // at the limit instead of reaching an undefined cast.
    const std::int32_t d = outside::ToInt32(scaled, "SkillLvUp damage bonus");
    // A bonus of 0.25 with 40 added reads "25% +40", with nothing added "25%", and with both at
    // zero "+0".
    if (row->m_nADDDam >= 1) return stage::Format("{0}% +{1}", d, row->m_nADDDam);
    if (d >= 1) return stage::Format("{0}%", d);
    return "+0";
}

// ---- set-up and showing

void LevelUpSkillStarLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void LevelUpSkillStarLogic::InitData() {
    if (GetRootObj() == nullptr) return;
    m_LevelUpSkillStarUI = LogicView::Attach<LevelUpSkillStarUI>(*this);
    LevelUpSkillStarUI* ui = GetUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {stage::NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {stage::NodeOf(ui->GetButton_LevelUpObject()), [this](stage::SceneNode*) { StartLevelUpSkillStar(); }},
        {stage::NodeOf(ui->GetLvUpSkillCtrlObject()), [](stage::SceneNode*) {}},
        {stage::NodeOf(ui->GetButton_CloseSuccObject()),
         [this](stage::SceneNode* o) { Button_CloseSuccOnButtonClick(o); }},
        {stage::NodeOf(ui->GetIcon_SelSkill1Object()), [this](stage::SceneNode*) { RemoveSkillLvUpSelMat(0); }},
        {stage::NodeOf(ui->GetIcon_SelSkill2Object()), [this](stage::SceneNode*) { RemoveSkillLvUpSelMat(1); }},
        {stage::NodeOf(ui->GetIcon_SelSkill3Object()), [this](stage::SceneNode*) { RemoveSkillLvUpSelMat(2); }},
        {stage::NodeOf(ui->GetIcon_SelSkill4Object()), [this](stage::SceneNode*) { RemoveSkillLvUpSelMat(3); }},
    });
    InitSelMat();
    // The true for bShowBase matters here: with false, ShowLevelUpSkillSucc would make a hidden
    // screen visible during set-up.
    ShowLevelUpSkillSucc(false, 0, 0, true, false);
}

void LevelUpSkillStarLogic::InitSelMat() {
    for (stage::PushButton* cell : MatCells(*GetUI()))
        if (cell != nullptr) StarComponent<Icon_LvUpSkillCtrl>(*cell->Node());
}


void LevelUpSkillStarLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // With m_bShowBase false the success panel stands alone: the base panel is hidden and Refresh
    // is skipped, so the picks are left as they were. A normal opening starts with the picks
    // cleared.
    ShowBase(m_bShowBase);
    if (m_bShowBase) Refresh(true);
}

void LevelUpSkillStarLogic::ShowBase(bool bShow) {
    if (LevelUpSkillStarUI* ui = GetUI()) StarShow(ui->GetPanel_LevelUpSkillStarObject(), bShow);
}

void LevelUpSkillStarLogic::Refresh(bool bReset) {
    LevelUpSkillStarUI* ui = GetUI();
    HeroData& state = HeroData::GetInstance();
    if (ui == nullptr || !state.m_pHero) return;
    // Reset on opening and after a raise, when the star and so the needed books may differ. The
    // click handlers pass false, since a reset would drop the pick just made.
    if (bReset) {
        state.InitLvSkillPair();
        state.ClearLvUpSkillStar();
    }
    const std::int64_t skillID = state.m_nCurSelSkillID;
    const CCharSkill* skill = state.m_pHero->GetSkillByID(skillID);
    if (stage::SceneNode* cur = ui->GetCurSkillObject()) StarComponent<Icon_LvUpSkillCtrl>(*cur).InitData(skill);
    const CSkillLvUpPair* row = state.m_pSkillLvUpPair.get();
    // Without a row nothing is needed, which hides each slot that holds no pick.
    const std::vector<std::int32_t> needed = row != nullptr ? row->m_lstNeedMat : std::vector<std::int32_t>{};
    StarText(ui->GetLabel_StarNameObject(), row != nullptr ? row->m_strName : std::string());
    StarShow(ui->GetLabel_SkillLvUpMaxObject(), skill != nullptr && skill->GetSkillStar() >= kTopStar);
    RefreshSelSkill(needed, skillID);
    RefreshSkillList(skillID, needed);
}

void LevelUpSkillStarLogic::RefreshSelSkill(const std::vector<std::int32_t>& needed, std::int64_t lSkillID) {
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID);
    const std::int32_t child = custom != nullptr ? custom->nChildType : hero_rows::SkillChildType(lSkillID).value_or(0);
    HeroData& state = HeroData::GetInstance();
    const auto cells = MatCells(*GetUI());
    // A slot shows its picked book, else a placeholder of the needed quality, else nothing. With
    // needed {2, 2, 3} and one pick in slot 0, slot 0 shows the book, slots 1 and 2 show
    // placeholders of quality 2 and 3, and slot 3 is hidden.
    for (std::size_t i = 0; i < kStarSlots; ++i) {
        stage::PushButton* cell = cells[i];
        if (cell == nullptr) continue;
        auto& ctrl = StarComponent<Icon_LvUpSkillCtrl>(*cell->Node());
        const std::int64_t picked = state.GetLvUpSkill(static_cast<std::int32_t>(i));
        if (picked >= 1) {
            cell->Node()->SetActive(true);
            ctrl.InitData(StarBagItem(picked), false);
        } else if (i < needed.size()) {
            cell->Node()->SetActive(true);
            ctrl.InitDataByQuality(needed[i], child);
        } else {
            cell->Node()->SetActive(false);
        }
    }
}

void LevelUpSkillStarLogic::RefreshSkillList(std::int64_t lSkillID, const std::vector<std::int32_t>& needed) {
    LevelUpSkillStarUI* ui = GetUI();
    stage::GridLayout* grid = ui->GetGrid_LvUpSkillObject();
    stage::PushButton* tmpl = ui->GetLvUpSkillCtrlObject();
    if (grid == nullptr || tmpl == nullptr) return;
    tmpl->Node()->SetActive(false);
    // These defaults hold when the id is neither a custom skill nor one with a known type.
    std::int32_t type = 1;
    std::int32_t child = 2;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID)) {
        type = custom->nSkillType;
        child = custom->nChildType;
    } else if (const auto t = hero_rows::SkillType(lSkillID)) {
        type = *t;
        child = hero_rows::SkillChildType(lSkillID).value_or(0);
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    std::vector<std::shared_ptr<CCharItem>> books;
    // Child type narrows the search for type 1 alone; other types pass 0. If the search yields no
    // value, books stays empty and the loop at the end hides the cells of the previous list.
    if (bag != nullptr)
        if (auto found = ItemLogicCommon::GetSkillByQuality(*bag, type, type == kStarOuterArt ? child : 0, &needed))
            books = std::move(*found);
    const auto picks = HeroData::GetInstance().GetLvUpSkillStar();
    std::size_t n = 0;
    for (const std::shared_ptr<CCharItem>& item : books) {
        if (!item) continue;
        // Cells are pooled by position. A reference whose node is gone yields null and is refilled
        // at the same index, so later cells keep their places. The click handler is registered
        // once, at creation, and not again on reuse.
        stage::SceneNode* cell = n < m_lstLvUpSkillObj.size() ? m_lstLvUpSkillObj[n].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            if (cell == nullptr) continue;
            StarComponent<StoreItemCtrl>(*cell);
            RegisterButtons({{cell, [this](stage::SceneNode* o) { LvUpSkillOnButtonClick(o); }}});
            if (n < m_lstLvUpSkillObj.size()) m_lstLvUpSkillObj[n] = stage::NodeRef(cell);
            else m_lstLvUpSkillObj.emplace_back(cell);
        }
        ++n;
        cell->SetActive(true);
        cell->SetName(std::to_string(item->m_nItemID));
        const std::int32_t* held = picks.Find(item->nOnlyInt);
        // Picked copies are taken off the stack: 3 held with 2 picked shows 1, and with all 3
        // picked the cell is hidden. It still uses up its pool index, because n has already moved
        // on.
        const std::int32_t count = item->m_nItemCount - (held != nullptr ? *held : 0);
        if (count < 1) {
            cell->SetActive(false);
            continue;
        }
        StarComponent<StoreItemCtrl>(*cell).InitSkillData(item, count);
    }
    // Hides what a longer earlier list left over: after 8 books and then 5, cells 5 to 7 go dark.
    // The grid is laid out last, once it is settled which cells are active.
    for (std::size_t i = n; i < m_lstLvUpSkillObj.size(); ++i)
        if (stage::SceneNode* cell = m_lstLvUpSkillObj[i].Get()) cell->SetActive(false);
    grid->Reposition();
}

// ---- the handlers

void LevelUpSkillStarLogic::LvUpSkillOnButtonClick(stage::SceneNode* obj) {
    const auto* ctrl = obj != nullptr ? obj->GetComponent<StoreItemCtrl>() : nullptr;
    const std::shared_ptr<CCharItem> item = ctrl != nullptr ? ctrl->GetCharItem() : nullptr;
    if (!item || item->nOnlyInt <= 0) return;
    HeroData::GetInstance().AddLvUpSkill(item->nOnlyInt);
    Refresh(false);
}

void LevelUpSkillStarLogic::RemoveSkillLvUpSelMat(std::int32_t nIndex) {
    HeroData::GetInstance().RemoveLvUpSkill(nIndex);
    Refresh(false);
}

void LevelUpSkillStarLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    // Restored for the next opening, since the success panel may have been shown without the base.
    m_bShowBase = true;
}

void LevelUpSkillStarLogic::Button_CloseSuccOnButtonClick(stage::SceneNode* /*obj*/) {
    ShowLevelUpSkillSucc(false, 0, 0, true, false);
    // Hiding the panel above returns before the flag is recomputed, so this still reads the value
    // set when the panel was filled. It must be read before the reset below. At the top star the
    // whole screen closes; otherwise the base panel stays for another raise.
    if (m_bMaxLevel) SetVisible(false);
    m_bShowBase = true;
    m_bMaxLevel = false;
}

void LevelUpSkillStarLogic::StartLevelUpSkillStar() {
    HeroData& state = HeroData::GetInstance();
    const CSkillLvUpPair* row = state.m_pSkillLvUpPair.get();
    const std::int64_t heroID = state.SelOnlyID();
    const std::int64_t skillID = state.m_nCurSelSkillID;
    if (row == nullptr || heroID < 1 || skillID < 1 || !state.m_pHero) return;
    const CCharSkill* skill = state.m_pHero->GetSkillByID(skillID);
    const std::int32_t star = skill != nullptr ? skill->GetSkillStar() : 0;
    // Tested before the picks, so a skill at its top gets the panel with its current star instead
    // of a tip about missing books. Star 9 with a table top of 9 counts as maxed, as does star 12
    // under any top.
    if (IsMaxed(star, TopStar(row, skillID))) {
        ShowLevelUpSkillSucc(true, heroID, skillID, true, true);
        return;
    }
    const std::vector<std::int32_t> qualities = state.GetSelLvUpSkillQualityList();
    const std::vector<std::int64_t> picks = state.GetLvUpSkillList();
    if (qualities.empty() || picks.empty()) {
        hero_rows::ShowTip(StarString(eEnumType_NoSelSkill));
        return;
    }
    // The lengths are compared: with three qualities needed and two selected, the tip appears and
    // nothing is sent.
    if (qualities.size() != row->m_lstNeedMat.size()) {
        hero_rows::ShowTip(StarString(eEnumType_NoSameSkillQuality));
        return;
    }
    // The picks and the star are not touched here; the reset in AckSkillLvUpSucc clears the picks
    // once the raise has succeeded.
    HeroNet::Instance().ReqSkillLvUpStar(heroID, skillID, picks);
}

void LevelUpSkillStarLogic::AckSkillLvUpSucc(std::int64_t lHeroOnlyID, std::int64_t lSkillID) {
    Refresh(true);
    // The skill already carries its new star, so bShowCurStar is false and the panel compares it
    // with the star below.
    ShowLevelUpSkillSucc(true, lHeroOnlyID, lSkillID, true, false);
}

// ---- the success panel

void LevelUpSkillStarLogic::ShowLevelUpSkillSucc(bool bShow, std::int64_t lHeroOnlyID, std::int64_t lSkillID,
                                                 bool bShowBase, bool bShowCurStar) {
    // Set before SetVisible, which reads it to decide whether the base panel is drawn and
    // refreshed.
    m_bShowBase = bShowBase;
    if (!bShowBase && !IsShow()) SetVisible(true);
    LevelUpSkillStarUI* ui = GetUI();
    if (ui == nullptr) return;
    StarShow(ui->GetPanel_SkillLvUpSuccObject(), bShow);
    if (!bShow) return;
    if (lHeroOnlyID > 0 && lSkillID > 0) RefreshSkillLvUpSucc(lHeroOnlyID, lSkillID, bShowCurStar);
    else StarShow(ui->GetPanel_SkillLvUpSuccObject(), false);
}

void LevelUpSkillStarLogic::RefreshSkillLvUpSucc(std::int64_t lHeroOnlyID, std::int64_t lSkillID, bool bShowCurStar) {
    LevelUpSkillStarUI* ui = GetUI();
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, true);
    const CCharSkill* skill = hero ? hero->GetSkillByID(lSkillID) : nullptr;
    if (skill == nullptr) {
        // This does not loop back: a call with bShow false returns before it reaches this method.
        ShowLevelUpSkillSucc(false, 0, 0, true, false);
        return;
    }
    if (stage::SceneNode* cur = ui->GetCurSelLvUpSkillObject()) StarComponent<Icon_LvUpSkillCtrl>(*cur).InitData(skill);
    const std::int32_t star = skill->GetSkillStar();
    // After a raise to star 5 the panel compares 4 with 5; with bShowCurStar it compares 5 with 6.
    // A star of 0 without bShowCurStar gives 0 and 1.
    const std::int32_t oldStar = bShowCurStar ? star : std::max(0, star - 1);
    const std::int32_t newStar = bShowCurStar ? star + 1 : (star == 0 ? 1 : star);
    const auto oldRow = StarRow(lSkillID, oldStar);
    const auto newRow = StarRow(lSkillID, newStar);
    // The old row is required, as the limits and texts below are read from it; the new row may be
    // missing and then leaves its column blank.
    if (!oldRow) {
        StarShow(ui->GetPanel_SkillLvUpSuccObject(), false);
        return;
    }
    const std::int32_t top = TopStar(oldRow.get(), lSkillID);
    // The two flags differ on purpose. A raise from 11 to 12 sets m_bMaxLevel, so closing the
    // panel closes the screen, yet more is true because the old star was below the top, and both
    // columns are shown.
    m_bMaxLevel = bShowCurStar || newStar >= kTopStar || newStar >= top;
    const bool more = oldStar < kTopStar && oldStar < top;
    const bool showNew = more && newRow != nullptr;
    StarText(ui->GetLabel_OldStarObject(),
             LogicCommon::TableFormat(eEnumType_StarInfo, oldStar) +
                 (bShowCurStar && !more ? StarString(eEnumType_MaxSkillStar) : std::string()));
    StarText(ui->GetLabel_NewStarObject(), showNew ? LogicCommon::TableFormat(eEnumType_StarInfo, newStar) : "");
    StarText(ui->GetLabel_OldStarNameObject(), oldRow->m_strName);
    StarText(ui->GetLabel_NewStarNameObject(), showNew ? newRow->m_strName : std::string());
    const std::array<stage::TextLabel*, kStarProRows> names{ui->GetLabel_ProName1Object(), ui->GetLabel_ProName2Object(),
                                                            ui->GetLabel_ProName3Object(), ui->GetLabel_ProName4Object()};
    const std::array<stage::TextLabel*, kStarProRows> olds{ui->GetLabel_OldPro1Object(), ui->GetLabel_OldPro2Object(),
                                                           ui->GetLabel_OldPro3Object(), ui->GetLabel_OldPro4Object()};
    const std::array<stage::TextLabel*, kStarProRows> news{ui->GetLabel_NewPro1Object(), ui->GetLabel_NewPro2Object(),
                                                           ui->GetLabel_NewPro3Object(), ui->GetLabel_NewPro4Object()};
    const auto row = hero_rows::SkillRow(lSkillID);
    for (std::size_t i = 0; i < kStarProRows; ++i) {
        const CSkillProInfo* pro = row && i < row->m_lstAddPro.size() ? &row->m_lstAddPro[i] : nullptr;
        // The skill's own row decides which attributes appear; the figures come from the two star
        // rows through m_nProIndex. Without a table row all four lines and the damage labels are
        // hidden.
        const bool bShowRow = pro != nullptr && pro->m_nProValue > 0;
        StarShow(names[i], bShowRow);
        StarShow(olds[i], bShowRow);
        StarShow(news[i], bShowRow);
        if (!bShowRow) continue;
        // Attribute index 3 takes string 17, from 14 + 3. An index of 0 or below leaves the
        // label's text as it was.
        if (pro->m_nProIndex > 0) StarText(names[i], StarString(eEnumType_FightLV2Name + pro->m_nProIndex));
        StarText(olds[i], ValueText(*oldRow, pro->m_nProIndex));
        StarText(news[i], showNew ? ValueText(*newRow, pro->m_nProIndex) : std::string());
    }
    const bool bOuter = row && static_cast<std::int32_t>(row->m_eSkillType) == kStarOuterArt;
    StarShow(ui->GetLabel_SkillDamPerObject(), bOuter);
    StarShow(ui->GetLabel_NewSkillDamPerObject(), bOuter);
    if (bOuter) {
        StarText(ui->GetLabel_SkillDamPerObject(), DamageText(oldRow.get()));
        StarText(ui->GetLabel_NewSkillDamPerObject(), DamageText(newRow.get()));
    }
    // Laid out after the lines are switched on or off, so the table goes by their final state.
    if (stage::TableLayout* table = ui->GetTable_ProInfoObject()) table->Reposition();
    if (stage::TextLabel* maxed = ui->GetLabel_SkillLvUpMaxExObject()) {
        maxed->Node()->SetActive(!more);
        if (!more) maxed->SetText(StarString(eEnumType_SkillLvUpStarMax));
    }
    StarShow(ui->GetSprite_NextBgObject(), more);
}
