/*
 * Runs the learn-skill screen in two modes kept in LearnSkillData: learning a skill for the shown
 * hero, or choosing a book for a custom-skill slot. Showing the screen, scrolling the row and the
 * redraw call registered with UIUpdate lead to Refresh, which rebuilds the list on a reset, then
 * writes the details and the row. The row recycles a fixed set of cells placed by scroll position.
 * Clicks store a selection and request a redraw. Learning sends a request and leaves the hero
 * unchanged here, while a chosen material goes straight into HeroData. InitLogic must come first,
 * as it attaches the view and measures the row.
 */
#include "Tervalo/Skills/LearnSkillLogic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailCustomPage.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/LearnSkillData.h"
#include "Tervalo/Skills/LearnSkillItemCtrl.h"
#include "Tervalo/Skills/LearnSkillNet.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICustomWrapContent.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// The row of the screen updater that redraws this screen.
constexpr std::size_t kLearnRedrawRow = 16;
// Added to a quality to get its colour number: quality 3 gives 18 + 3 = 21.
constexpr std::int32_t kQualityColourBase = 18;

std::string LearnText(std::int32_t nID) { return LogicCommon::TableString(nID); }
std::string ColourCode(std::int32_t nColour) { return CColor_Configure::Instance().getColorString(nColour); }
std::string NeedColour(bool bMet) { return ColourCode(bMet ? CC_Meet_Color : CC_NotMeet_Color); }

// This helper and the two below skip a null control, so a layout that lacks one of them still gets
// the rest of the screen filled in.
void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}
void ShowLabel(stage::TextLabel* label, bool bShow) {
    if (label != nullptr) label->Node()->SetActive(bShow);
}
void ShowButton(stage::PushButton* button, bool bShow) {
    if (button != nullptr) button->Node()->SetActive(bShow);
}

// Looked up afresh by the selected id on each call, so no hero is kept between calls. The result
// can be null, and callers test it before use.
std::shared_ptr<CHero> LearnHero() { return GameHeroMgr::Instance().FindHero(HeroData::GetInstance().SelOnlyID(), false); }
// The pointer is borrowed from the smart pointer that GetMaster returns. Use it within the call
// and do not store it; it is null when there is no master.
CMainRole* LearnRole() { return GamePlayerMgr::GetInstance().GetMaster().get(); }

// The main hero is of the main role's sex, another hero of its table row's.
std::int32_t HeroSexOf(const CHero& hero) {
    if (hero.IsMainHero()) {
        CMainRole* role = LearnRole();
        return role != nullptr ? role->Sex() : 0;
    }
    const CHeroPair* row = hero_rows::HeroRow(hero.ID());
    return row != nullptr ? row->m_nSex : 0;
}

// The table keeps the type and child type as text. These two turn them into the numbers that the
// hero's skill lists, the eType_WaiGong tests and the GetXiuWei lookups work with.
std::int32_t RowType(const CSkillPair& row) { return static_cast<std::int32_t>(CSkillTable::GetType(row.m_strType)); }
std::int32_t RowChild(const CSkillPair& row) {
    return static_cast<std::int32_t>(CSkillTable::GetChildType(row.m_strChildType));
}

// The numbered requirement lines: each format's {0} is the met or unmet
// colour and {1} the line's number.
class StudyLines {
public:
    // The number shown is m_nLine + 1, but m_nLine itself moves on only in Push. After two
    // accepted lines the next one is therefore formatted with 3.
    template <class... Args>
    void Add(std::int32_t nFormat, bool bMet, const Args&... args) {
        Push(LogicCommon::TableFormat(nFormat, NeedColour(bMet), m_nLine + 1, args...));
    }
    // An empty line is dropped without using up a number, so the numbering stays without gaps. The
    // line break goes in front of a line and not behind it, which lets AppendToLast continue the
    // last line and leaves no trailing break.
    void Push(const std::string& line) {
        if (line.empty()) return;
        if (!m_text.empty()) m_text += "\n";
        m_text += line;
        ++m_nLine;
    }
    // The prerequisite skills on one line: the numbered heading with the
    // first one, ", name" for each later position; ids without a row skipped.
    void Prerequisites(const std::vector<std::int32_t>& ids, const CHero& hero) {
        std::string line;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] <= 0) continue;
            const auto row = hero_rows::SkillRow(ids[i]);
            if (!row) continue;
            // Each skill gets its own met or unmet colour, while the whole list takes a single
            // line number. If no id has a row, the line stays empty and Push drops it.
            const bool bMet = hero.HaveThisSkill(ids[i]);
            line += i == 0 ? LogicCommon::TableFormat(eEnumType_SkillNeedPreSkill, NeedColour(bMet),
                                           m_nLine + 1, row->GetSkillName())
                           : stage::Format("、{0}【{1}】[-]", NeedColour(bMet), row->GetSkillName());
        }
        Push(line);
    }
    // The hint that follows a base attribute's line.
    void AppendToLast(const std::string& text) { m_text += text; }
    // With no requirement at all, a fixed table text is returned in place of an empty string, so
    // the study label is not left blank.
    std::string Text() const {
        return m_text.empty() ? LearnText(eEnumType_Bulid_None) : m_text;
    }

private:
    std::string m_text;
    std::int32_t m_nLine = 0;
};

}  // namespace

// ---- set-up and showing

void LearnSkillLogic::InitLogic(const std::string& strRootName) {
    // The order matters: InitData attaches the view that GetUI returns, and InitSubData needs that
    // view to measure the row. The redraw call receives a plain Logic pointer, so the cast makes
    // it do nothing for any other kind of screen.
    Logic::InitLogic(strRootName);
    UIUpdate::Instance().SetRedrawCall(kLearnRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<LearnSkillLogic*>(logic)) screen->Refresh();
    });
    InitData();
    InitSubData();
}

void LearnSkillLogic::InitData() {
    if (GetRootObj() == nullptr) return;
    m_LearnSkillUI = LogicView::Attach<LearnSkillUI>(*this);
    LearnSkillUI* ui = GetUI();
    if (ui == nullptr) return;
    // Turns a missing button into a null node instead of dereferencing a null pointer while the
    // list is built.
    auto node = [](stage::PushButton* b) { return b != nullptr ? b->Node() : nullptr; };
    RegisterButtons({
        {node(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {node(ui->GetButton_LearnObject()), [this](stage::SceneNode* o) { Button_LearnOnButtonClick(o); }},
        {node(ui->GetLearnSkillItemObject()), [this](stage::SceneNode* o) { LearnSkillItemOnButtonClick(o); }},
        {node(ui->GetButton_CustomSkillObject()), [this](stage::SceneNode* o) { Button_CustomSkillOnButtonClick(o); }},
    });
}

void LearnSkillLogic::InitSubData() {
    LearnSkillUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_LearnSkillInfoObject() : nullptr;
    if (grid == nullptr) return;
    stage::SceneNode* drag = grid->Node()->Parent();
    m_pDrag = stage::NodeRef(drag);
    // RefreshRow places and hides the cells itself from the scroll position, so the wrap
    // component's own culling is switched off.
    if (auto* wrap = grid->Node()->GetComponent<UICustomWrapContent>()) wrap->cullContent = false;
    const auto* panel = drag != nullptr ? drag->GetComponent<stage::ClipPanel>() : nullptr;
    m_width = panel != nullptr ? panel->BaseClipRegion().z : 0.0f;
    // A layout without a cell width counts as one unit wide, so the row
    // never divides by zero.
    m_cellWidth = std::max(1, stage::FloatToInt32(grid->cellWidth));
    // The number of cells needed to fill the visible width plus two spare, so that cells partly
    // scrolled in at the edges are covered between redraws. For a width of 500 and cells of 120,
    // 500 / 120 is about 4.17, rounded up to 5, which gives 7 cells however long the list is.
    m_maxLine = static_cast<std::int32_t>(std::ceil(m_width / static_cast<float>(m_cellWidth))) + 2;
}

void LearnSkillLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // The flag must be set before Refresh, which reads it to decide whether to rebuild the list
    // and return the row to its start. Hiding the screen leaves the flag and the selection alone.
    LearnSkillData::GetInstance().IsNeedReset(true);
    Refresh();
}

void LearnSkillLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    // Before its cells are made the row has no scroll to follow.
    if (!m_bInit) return SetFrameWork(false);
    const float x = ScrollX();
    // Half a cell, and at least one unit: a still row never redraws.
    if (std::fabs(x - lastX) >= static_cast<float>(std::max(1, m_cellWidth / 2))) {
        Refresh();
        // lastX moves only after a redraw, so slow scrolling adds up. With cells of 120 the limit
        // is 60: moving 20 units per call redraws on the third call, in either direction because
        // the absolute distance is compared.
        lastX = x;
    }
}

// Without a drag node the position is 0, which RefreshRow treats as an unscrolled row.
float LearnSkillLogic::ScrollX() const {
    const stage::SceneNode* drag = m_pDrag.Get();
    return drag != nullptr ? drag->GetPlacement().LocalPosition().x : 0.0f;
}

void LearnSkillLogic::ShowSelCustomSkill(std::int32_t nIndex) {
    LearnSkillData& data = LearnSkillData::GetInstance();
    // The mode and the slot go in before SetVisible, because showing the screen refreshes at once
    // and picks its list by them.
    data.CurSelSkillOpeType(LearnSkillData::eOpeType_SelCustom);
    data.SelCustomMatIndex(nIndex);
    if (!IsShow()) SetVisible(true);
}

// Redraws the whole screen for the current mode. The buttons and captions are switched first, then
// the data is rebuilt if a reset is due, and the details and the row follow only when something is
// selected. Rebuilding an empty list hides the screen, so the selection has to be tested after the
// rebuild and not before it.
void LearnSkillLogic::Refresh() {
    LearnSkillUI* ui = GetUI();
    if (ui == nullptr) return;
    LearnSkillData& data = LearnSkillData::GetInstance();
    const bool bCustom = data.CurSelSkillOpeType() == LearnSkillData::eOpeType_SelCustom;
    ShowButton(ui->GetButton_LearnObject(), !bCustom);
    ShowLabel(ui->GetLabel_LearnObject(), !bCustom);
    ShowButton(ui->GetButton_CustomSkillObject(), bCustom);
    if (bCustom) SetText(ui->GetLabel_CustomTitleObject(), LearnText(eEnumType_AddBtn));
    ShowLabel(ui->GetLabel_SelCustomObject(), bCustom);
    // One reading serves both the rebuild and the row, so a rebuilt list and a row scrolled back
    // to its start go together in the same pass.
    const bool bReset = data.IsNeedReset();
    if (bCustom) {
        if (bReset) data.UpdateCanSelSkillMat();
        if (!data.SelCustomSkillMat()) return;
        RefreshSelCustomSkillDetail();
        RefreshSelCustomSkillList(bReset);
        return;
    }
    if (bReset) data.UpdateCanLearnSkill();
    if (!data.SelLearnSkill()) return;
    RefreshSkillDetail();
    RefreshSkillList(bReset);
}

// ---- the details

void LearnSkillLogic::RefreshSkillDetail() {
    const std::optional<CCanLearnSkill>& entry = LearnSkillData::GetInstance().SelLearnSkill();
    if (!entry) return;
    // An entry's id is either a custom skill's own id or a skill table id. The custom test has to
    // come first, since the two kinds are described from different sources.
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(entry->nSkillID))
        RefreshSkillDetail_Custom(entry->nSkillID, entry->m_nSkillChildType);
    else
        RefreshSkillDetail_Normal(entry->nSkillID, entry->m_nSkillChildType);
}

void LearnSkillLogic::RefreshSkillDetail_Normal(std::int64_t nSkillID, std::int32_t nChildType) {
    LearnSkillUI* ui = GetUI();
    const auto row = hero_rows::SkillRow(nSkillID);
    if (ui == nullptr || !row) return;
    const std::string colour = ColourCode(kQualityColourBase + row->m_nQuality);
    SetText(ui->GetLabel_SkillNameObject(), stage::Format("{0}{1}[-]", colour, row->GetSkillName()));
    SetText(ui->GetLabel_SkillActObject(), LogicCommon::GetSkillActString(row.get()));
    SetText(ui->GetLabel_SkillTypeObject(),
            colour + LearnText(eEnumType_SkillQuality1 + row->m_nQuality) + row->strChildShow());
    const bool bOuter = RowType(*row) == eType_WaiGong;
    ShowLabel(ui->GetLabel_FormObject(), bOuter);
    if (bOuter) SetText(ui->GetLabel_FormObject(), SkillLogicCommon::GetSkillSpeProInfo(row.get(), 1, true, 0, 0));
    CMainRole* role = LearnRole();
    const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    // The bag is searched by the skill row's id, so a book and the skill it teaches share one
    // number. The properties are then asked for by that book's nOnlyInt, not by the skill id.
    if (const CCharItem* book = bag != nullptr ? bag->GetItemByItemID(row->m_nID) : nullptr)
        SetText(ui->GetLabel_SkillPro1Object(),
                GameHeroMgr::Instance().GetSkillAddProInfo(book->nOnlyInt, false, 4, 0, true, false));
    if (stage::TextLabel* label = ui->GetLabel_SkillJiaChengObject()) {
        const auto& heroes = CHeroTable::Instance();
        const std::string spe = heroes ? heroes->GetHeroSpeSkillInfo(row->m_nID, true, false) : std::string();
        const std::string counter = GameHeroMgr::GetSkillKeZhiInfo(false, row->m_nID, false, false, true, true, true);
        // The line break is added only when both texts exist. If one is empty, the plain sum is
        // simply the other, and if both are empty the label is hidden.
        const std::string text = !spe.empty() && !counter.empty() ? spe + "\n" + counter : spe + counter;
        label->SetText(text);
        label->Node()->SetActive(!text.empty());
    }
    const std::shared_ptr<CHero> hero = LearnHero();
    if (!hero) return;
    FinishDetail(*hero, nChildType, RowType(*row), GetSkillStudyInfo(*row, *hero), hero->IsCanLearnSkill(nSkillID, false));
}

// A custom skill has no table row of its own. It borrows the row named by nSkillIcon for the
// active-skill text, while name, quality, type and child type come from the custom skill itself.
// If the skill or that row is missing, nothing on the screen is changed.
void LearnSkillLogic::RefreshSkillDetail_Custom(std::int64_t lOnlyID, std::int32_t nChildType) {
    LearnSkillUI* ui = GetUI();
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
    const auto icon = custom != nullptr ? hero_rows::SkillRow(custom->nSkillIcon) : nullptr;
    if (ui == nullptr || !icon) return;
    const std::string colour = ColourCode(kQualityColourBase + custom->nQuality);
    // The player-chosen name cannot open a colour tag of its own.
    SetText(ui->GetLabel_SkillNameObject(),
            stage::Format("{0}{1}[-]", colour, stage::Markup::Escape(custom->strSkillName.Value())));
    SetText(ui->GetLabel_SkillActObject(), LogicCommon::GetSkillActString(icon.get()));
    const auto& skills = CSkillTable::Instance();
    SetText(ui->GetLabel_SkillTypeObject(), colour + LearnText(eEnumType_SkillQuality1 + custom->nQuality) +
                                                (skills ? skills->GetChildTypeShow(custom->nChildType) : std::string()));
    const auto& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(CommonXML::Instance().m_nCustomItemID) : nullptr;
    ShowLabel(ui->GetLabel_FormObject(), item != nullptr);
    if (item) SetText(ui->GetLabel_FormObject(), item->m_strShow);
    SetText(ui->GetLabel_SkillPro1Object(),
            GameHeroMgr::Instance().GetSkillAddProInfo(lOnlyID, false, 4, 0, true, false));
    ShowLabel(ui->GetLabel_SkillJiaChengObject(), false);
    const std::shared_ptr<CHero> hero = LearnHero();
    if (!hero) return;
    FinishDetail(*hero, nChildType, custom->nSkillType, GetSkillStudyInfo_Custom(*custom, *hero),
                 CHero::IsCanLearnCustomSkill(hero.get(), lOnlyID, false));
}

// The shared end of both detail forms: requirement text, type warning and the state of the learn
// button. It uses the view without testing it, so callers must have checked GetUI first, as both
// do.
void LearnSkillLogic::FinishDetail(CHero& hero, std::int32_t nChildType, std::int32_t nSkillType,
                                   const std::string& study, bool bCanLearn) {
    LearnSkillUI* ui = GetUI();
    SetText(ui->GetLabel_StudyInfoObject(), study);
    if (stage::TextLabel* warm = ui->GetLabel_SkillTypeWarmObject()) {
        warm->SetText(LearnText(eEnumType_LearnSkillTypeWarm));
        // The warning needs three things: a known child type, an eType_WaiGong skill, and a child
        // type other than the one selected for the hero. The material mode passes 0 as the child
        // type, so it never shows there.
        warm->Node()->SetActive(nChildType != 0 && nSkillType == eType_WaiGong &&
                                nChildType != hero.GetSelSkillChildType());
    }
    // Laid out last, after the texts and the warning's visibility are set, because those decide
    // how much room the rows take.
    if (stage::TableLayout* table = ui->GetTable_StudyInfoObject()) table->Reposition();
    if (stage::PushButton* learn = ui->GetButton_LearnObject()) learn->SetEnabledState(bCanLearn);
}

void LearnSkillLogic::RefreshSelCustomSkillDetail() {
    LearnSkillUI* ui = GetUI();
    LearnSkillData& data = LearnSkillData::GetInstance();
    const std::shared_ptr<CCharItem>& book = data.SelCustomSkillMat();
    if (ui == nullptr || !book) return;
    // A custom skill's book is recognised by its nOnlyInt, while an ordinary book is described
    // through its item id, which is also its skill row id.
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(book->nOnlyInt)) RefreshSkillDetail_Custom(book->nOnlyInt, 0);
    else RefreshSkillDetail_Normal(book->m_nItemID, 0);
    stage::PushButton* button = ui->GetButton_CustomSkillObject();
    if (button == nullptr || !button->Node()->ActiveInHierarchy()) return;
    const std::int64_t slot = HeroData::GetInstance().GetCustomSkillOnlyID(data.SelCustomMatIndex());
    // The caption tells what a press will do in TrySetSelCustomMatID. With book 501 selected, a
    // slot holding 501 offers to take it out, a slot holding 0 offers to add it, and a slot
    // holding 502 offers to replace it.
    const std::int32_t text = slot == book->nOnlyInt ? eEnumType_HaveSpeMatCloseBtn
                              : slot < 1             ? eEnumType_AddBtn
                                                     : eEnumType_HaveSpeMatOKBtn;
    SetText(ui->GetLabel_CustomTitleObject(), LearnText(text));
}

// ---- the requirement lines

std::string LearnSkillLogic::GetSkillStudyInfo(const CSkillPair& row, const CHero& hero) {
    StudyLines lines;
    CMainRole* role = LearnRole();
    const std::int64_t exp = role != nullptr ? role->GetLiLianExp() : 0;
    const std::int32_t need = GameHeroMgr::GetLevelUpNeedExpEx(&hero, 0, row.m_nID, false, 0, 0);
    if (need >= 1) lines.Add(eEnumType_SkillNeedExp, exp >= need, need);
    // Here -1 means either sex may learn the skill, so 0 is a real requirement and cannot serve as
    // the "none" value.
    if (row.m_nNeedSex != -1)
        lines.Add(eEnumType_SkillNeedSex, HeroSexOf(hero) == row.m_nNeedSex,
                  LearnText(row.m_nNeedSex == 1 ? eEnumType_Female : eEnumType_Male));
    if (row.m_nNeedPrestige > 0)
        lines.Add(eEnumType_SkillNeedPrestige, role != nullptr && role->GetPrestige() >= row.m_nNeedPrestige,
                  row.m_nNeedPrestige);
    if (row.m_nNeedGoodEvil != 0) {
        const std::int32_t value = role != nullptr ? role->GetGoodEvil() : 0;
        // The sign gives the direction. A need of 50 is met from 50 upwards, a need of -50 from
        // -50 downwards. Without a main role the value is 0, which meets neither.
        lines.Add(eEnumType_SkillNeedGoodEvil, row.m_nNeedGoodEvil > 0 ? value >= row.m_nNeedGoodEvil
                                                                       : value <= row.m_nNeedGoodEvil,
                  row.m_nNeedGoodEvil);
    }
    for (const auto& [kind, value] : row.m_dicStudyNeedPro2)
        if (value >= 1) lines.Add(eEnumType_SkillNeedPro, hero.GetAttribute(kind) >= value, LearnText(14 + kind), value);
    for (const auto& [kind, value] : row.m_dicStudyNeedPro1) {
        if (value < 1) continue;
        // Comprehension is kept in hundredths.
        const float shown = kind == eFightingLV1_WuXin ? static_cast<float>(value) / 100.0f : static_cast<float>(value);
        // The comparison uses the raw table value and only the printed number is scaled: a
        // comprehension need of 2500 is tested as 2500 and shown as 25.
        lines.Add(eEnumType_SkillNeedPro, hero.GetBaseAttribute(kind) >= value, LearnText(eEnumType_FightLV1Name + kind),
                  shown);
        // Must directly follow the Add of the same attribute, since the hint is attached to
        // whatever line was written last.
        if (kind != eFightingLV1_WuXin) lines.AppendToLast(LearnText(eEnumType_SkillNeedProTis));
    }
    if (!row.m_lstLearnNeedSkill.empty()) lines.Prerequisites(row.m_lstLearnNeedSkill, hero);
    if (row.m_nNeedXiuWei > 0)
        lines.Add(eEnumType_LearnNeedXiuWei, hero.GetHeroInfo().GetXiuWei(RowChild(row)) >= row.m_nNeedXiuWei,
                  row.strChildShow(), row.m_nNeedXiuWei);
    return lines.Text();
}

// The custom counterpart of GetSkillStudyInfo, with fewer conditions: experience, prerequisite
// skills and XiuWei. The XiuWei amount is one common setting for all custom skills, and the skill
// contributes just the child type it is measured in.
std::string LearnSkillLogic::GetSkillStudyInfo_Custom(const CCustomSkill& skill, const CHero& hero) {
    StudyLines lines;
    CMainRole* role = LearnRole();
    const std::int64_t exp = role != nullptr ? role->GetLiLianExp() : 0;
    const std::int32_t need = GameHeroMgr::GetLevelUpNeedExpEx_Custom(&hero, 0, &skill, 0, 0);
    if (need >= 1) lines.Add(eEnumType_SkillNeedExp, exp >= need, need);
    if (!skill.vecLearnNeedSkillID.empty()) lines.Prerequisites(skill.vecLearnNeedSkillID, hero);
    const std::int32_t xiuWei = CommonXML::Instance().m_nCustomLearnXiuWei;
    if (xiuWei > 0) {
        const auto& skills = CSkillTable::Instance();
        lines.Add(eEnumType_LearnNeedXiuWei, hero.GetHeroInfo().GetXiuWei(skill.nChildType) >= xiuWei,
                  skills ? skills->GetChildTypeShow(skill.nChildType) : std::string(), xiuWei);
    }
    return lines.Text();
}

// ---- the row of cells

template <class Bind>
void LearnSkillLogic::RefreshRow(std::size_t nCount, bool bReset, const Bind& bind) {
    LearnSkillUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_LearnSkillInfoObject() : nullptr;
    stage::PushButton* tmpl = ui != nullptr ? ui->GetLearnSkillItemObject() : nullptr;
    if (!LearnHero() || grid == nullptr || tmpl == nullptr) return;
    // The template is only a pattern for copies, so it stays hidden, and each copy has to be
    // activated on its own.
    tmpl->Node()->SetActive(false);
    // A scroll far out of range cannot overflow the index.
    const auto first = static_cast<std::size_t>(
        std::max(0, stage::FloatToInt32(std::floor(std::max(0.0f, -ScrollX()) / static_cast<float>(m_cellWidth)))));
    // One past the last entry to show. With first = 2, 7 cells and a list of 6, this is min(6, 9)
    // = 6, so four cells show entries 2 to 5 and three are hidden.
    const std::size_t count = std::min(nCount, first + static_cast<std::size_t>(std::max(0, m_maxLine)));
    auto ctrlOf = [](stage::SceneNode& cell) -> LearnSkillItemCtrl& {
        auto* ctrl = cell.GetComponent<LearnSkillItemCtrl>();
        return ctrl != nullptr ? *ctrl : *cell.AddComponent<LearnSkillItemCtrl>();
    };
    if (!m_bInit) {
        for (std::int32_t i = 0; i < m_maxLine; ++i) {
            stage::SceneNode* cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            if (cell == nullptr) continue;
            cell->SetActive(true);
            const auto index = static_cast<std::size_t>(i);
            // Even a cell past the end of the list is created and bound to nothing, so that a
            // longer list can use it later without building more cells.
            const std::int64_t id = bind(ctrlOf(*cell), *cell, index < nCount ? std::optional(index) : std::nullopt);
            if (index >= nCount || id < 1) cell->SetActive(false);
            RegisterButtons({{cell, [this](stage::SceneNode* o) { LearnSkillItemOnButtonClick(o); }}});
            m_lstLearnSkill.emplace_back(cell);
        }
        m_bInit = true;
        // Undoes the false that UpdateUI sets while there are no cells, so scrolling is followed
        // from here on.
        SetFrameWork(true);
    } else {
        for (std::size_t i = 0; i < m_lstLearnSkill.size(); ++i) {
            stage::SceneNode* cell = m_lstLearnSkill[i].Get();
            if (cell == nullptr) continue;
            if (first + i < count) {
                bind(ctrlOf(*cell), *cell, std::optional(first + i));
                // The position follows the entry's index and not the cell's. With cells of 120,
                // entry 2 sits at x = 240 whichever cell shows it.
                cell->GetPlacement().SetLocalPosition(
                    {static_cast<float>((first + i) * static_cast<std::size_t>(m_cellWidth)), 0.0f, 0.0f});
                cell->SetActive(true);
            } else {
                cell->GetPlacement().SetLocalPosition({static_cast<float>(-m_cellWidth), 0.0f, 0.0f});
                cell->SetActive(false);
            }
        }
    }
    // Done after the cells are placed. If this moves the row half a cell or more away from lastX,
    // the next UpdateUI places the cells again.
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void LearnSkillLogic::RefreshSkillList(bool bReset) {
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const std::vector<CCanLearnSkill>& list = data.CanLearnSkill();
    const std::int64_t sel = data.SelLearnSkill() ? data.SelLearnSkill()->nSkillID : 0;
    // The callback captures the list and the selected id by reference. That holds because
    // RefreshRow uses it during the call and does not store it.
    RefreshRow(list.size(), bReset,
               [&](LearnSkillItemCtrl& ctrl, stage::SceneNode& cell, std::optional<std::size_t> k) -> std::int64_t {
                   const CCanLearnSkill* entry = k ? &list[*k] : nullptr;
                   cell.SetName(std::to_string(entry != nullptr ? entry->nSkillID : 0));
                   ctrl.InitData(entry, sel, entry != nullptr && entry->bCanLearnSkill);
                   return entry != nullptr ? entry->nSkillID : 0;
               });
}

void LearnSkillLogic::RefreshSelCustomSkillList(bool bReset) {
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const std::vector<std::shared_ptr<CCharItem>>& list = data.CanSelCustomSkill();
    const std::int64_t sel = data.SelCustomSkillMat() ? data.SelCustomSkillMat()->nOnlyInt : 0;
    RefreshRow(list.size(), bReset,
               [&](LearnSkillItemCtrl& ctrl, stage::SceneNode& cell, std::optional<std::size_t> k) -> std::int64_t {
                   const CCharItem* book = k ? list[*k].get() : nullptr;
                   // The node is named by item id, but selection and the returned id use nOnlyInt,
                   // since several books can share an item id.
                   cell.SetName(std::to_string(book != nullptr ? book->m_nItemID : 0));
                   ctrl.InitData(book, sel);
                   return book != nullptr ? book->nOnlyInt : 0;
               });
}

// ---- the handlers

void LearnSkillLogic::LearnSkillItemOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr || !obj->ActiveInHierarchy()) return;
    const auto* ctrl = obj->GetComponent<LearnSkillItemCtrl>();
    if (ctrl == nullptr) return;
    LearnSkillData& data = LearnSkillData::GetInstance();
    // What the cell's id means depends on the mode: a book's nOnlyInt when choosing a material, a
    // skill id when learning. The mode therefore picks the setter.
    if (data.CurSelSkillOpeType() == LearnSkillData::eOpeType_SelCustom) data.SetSelCustomSkillMat(ctrl->GetSkillID());
    else data.SetSelSkill(ctrl->GetSkillID());
    UIUpdate::Instance().NeedUpdateUI(true);
}

void LearnSkillLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
void LearnSkillLogic::Button_LearnOnButtonClick(stage::SceneNode* /*obj*/) { LearnSkill(); }
void LearnSkillLogic::Button_CustomSkillOnButtonClick(stage::SceneNode* /*obj*/) { TrySetSelCustomMatID(); }

// Checks the selected skill before anything is sent. Table and custom skills first yield a type
// and a display name; then the hero's free places for that type are checked, and a differing
// eType_WaiGong child type asks for confirmation. Without a question it goes on to
// LearnSkillCallBack directly.
void LearnSkillLogic::LearnSkill() {
    const std::optional<CCanLearnSkill>& entry = LearnSkillData::GetInstance().SelLearnSkill();
    const std::shared_ptr<CHero> hero = LearnHero();
    if (!entry || !hero) return;
    std::int32_t nType = 0;
    std::string name;
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(entry->nSkillID)) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(entry->nSkillID);
        const auto icon = custom != nullptr ? hero_rows::SkillRow(custom->nSkillIcon) : nullptr;
        // A custom skill still waiting for its name is not learnt.
        if (!icon || custom->bCanReName) return;
        nType = custom->nSkillType;
        name = icon->strSkillShow();
    } else {
        const auto row = hero_rows::SkillRow(entry->nSkillID);
        if (!row) return;
        nType = RowType(*row);
        name = row->strSkillShow();
    }
    const auto* list = hero->GetHeroInfo().GetSkillLstByType(static_cast<eHeroSkillType>(nType));
    const std::int32_t have = list != nullptr ? static_cast<std::int32_t>(list->size()) : 0;
    // A missing list counts as 0 skills held. With a limit of 3, a hero holding 2 passes and one
    // holding 3 gets the tip.
    if (have >= hero->GetCurMaxSkillCount(nType)) {
        hero_rows::ShowTip(LogicCommon::TableFormat(eEnumType_MaxLearnSkillCnt, name));
        return;
    }
    if (nType == eType_WaiGong && entry->m_nSkillChildType != hero->GetSelSkillChildType()) {
        if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
            box->Show(LearnText(eEnumType_WarmAlarm), LearnText(eEnumType_LearnSkillTypeWarmEx),
                      [this](bool bYes) { LearnSkillCallBack(bYes); }, eTypeYesNo);
        return;
    }
    LearnSkillCallBack(true);
}

void LearnSkillLogic::LearnSkillCallBack(bool bPressYes) {
    if (!bPressYes) return;
    // The entry and the hero are fetched again because time may have passed in the message box. If
    // either is gone, nothing is sent.
    const std::optional<CCanLearnSkill>& entry = LearnSkillData::GetInstance().SelLearnSkill();
    const std::shared_ptr<CHero> hero = LearnHero();
    if (!entry || !hero) return;
    LearnSkillNet::Instance().ReqLearnSkill(hero->OnlyID(), entry->nSkillID);
    // During a guide the screen closes at once, without waiting for the reply; otherwise it stays
    // open.
    if (GuideData::GetInstance().IsGuiding()) SetVisible(false);
}

// Puts the selected book into the custom-skill slot, or takes it out. With book 501 selected, a
// slot holding 501 becomes 0, a slot holding 502 becomes 501, and an empty slot becomes 501 once
// the XiuWei check passes. Slots run from 0 to 2; any other index, or no hero in HeroData, ends
// the call with no change.
void LearnSkillLogic::TrySetSelCustomMatID() {
    LearnSkillData& data = LearnSkillData::GetInstance();
    HeroData& state = HeroData::GetInstance();
    const std::int32_t slot = data.SelCustomMatIndex();
    if (slot < 0 || slot > 2 || !state.m_pHero) return;
    CHero& hero = *state.m_pHero;
    const std::int64_t book = data.SelCustomSkillMat() ? data.SelCustomSkillMat()->nOnlyInt : 0;
    const std::int64_t held = state.GetCustomSkillOnlyID(slot);
    std::int64_t put = book;
    if (held == book) {
        // The button takes the slot's own book out again.
        put = 0;
    } else if (held < 1 && data.SelCustomSkillMat()) {
        if (const auto row = hero_rows::SkillRow(data.SelCustomSkillMat()->m_nItemID)) {
            const std::int32_t need = CommonXML::Instance().m_nCustomNeedXiuWei;
            // Too little XiuWei in the book's child type shows a tip and returns before the slot
            // is written, and the screen stays open for another choice.
            if (hero.GetHeroInfo().GetXiuWei(RowChild(*row)) < need) {
                hero_rows::ShowTip(LogicCommon::TableFormat(eEnumType_CustomNoXiuWeiInfo, row->strChildShow(), need));
                return;
            }
        }
    }
    // The slot is written before the custom page is refreshed, so the page draws the new content.
    state.SetCustomSkillByIndex(slot, put);
    SetVisible(false);
    if (HeroDetailCustomPage* custom = HeroDetailCustomPage::Current()) custom->RefreshCustomSkill(&hero, false);
}

// More than a lookup: it rebuilds the learnable list, which moves the selection to the first entry
// and can hide the screen, and it redraws the row from its start. The search covers the created
// cells and not the whole list, so a listed skill without a cell gives null.
stage::SceneNode* LearnSkillLogic::GetLearnSkillByID(std::int32_t nSkillID) {
    if (nSkillID <= 0) return nullptr;
    LearnSkillData::GetInstance().UpdateCanLearnSkill();
    RefreshSkillList(true);
    for (const stage::NodeRef& ref : m_lstLearnSkill) {
        stage::SceneNode* cell = ref.Get();
        const auto* ctrl = cell != nullptr ? cell->GetComponent<LearnSkillItemCtrl>() : nullptr;
        if (ctrl != nullptr && static_cast<std::int32_t>(ctrl->GetSkillID()) == nSkillID) return cell;
    }
    return nullptr;
}

// Overrides the learn button until the next FinishDetail, which sets its state again from whether
// the hero can learn the skill.
void LearnSkillLogic::RefeshBtn(bool bIsLock) {
    if (LearnSkillUI* ui = GetUI())
        if (stage::PushButton* learn = ui->GetButton_LearnObject()) learn->SetEnabledState(!bIsLock);
}

stage::Vector3 LearnSkillLogic::GetSkillProPos() const {
    LearnSkillUI* ui = GetUI();
    stage::TextLabel* label = ui != nullptr ? ui->GetLabel_SkillPro1Object() : nullptr;
    if (label == nullptr) return {};
    stage::Vector3 p = label->Node()->GetPlacement().LocalPosition();
    // Moves the point down by the label's height and 10 more units: a label at y = 40 with height
    // 30 gives 40 - 40 = 0. The result is in the label's local placement, not a screen position.
    p.y -= static_cast<float>(label->Height()) + 10.0f;
    return p;
}
