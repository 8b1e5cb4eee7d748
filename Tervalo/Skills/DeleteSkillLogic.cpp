/*
 * Lists a hero's skills of one type, shows what forgetting the selected one costs, and sends the
 * request after a yes/no question. ShowDelSkill fills m_pList and m_nSelDeleteSkillID, and these
 * two drive the drawing and the deletion. A click on a cell changes the selection and asks for a
 * redraw, which comes back through the screen updater as Refresh(false). The skill leaves the hero
 * and the list in StartDeleteSkill_Server, not when the request is sent.
 */
#include "Tervalo/Skills/DeleteSkillLogic.h"

#include <algorithm>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/DeleteSkillNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/LearnSkillItemCtrl.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// The row of the screen updater that redraws this screen.
constexpr std::size_t kForgetRedrawRow = 21;
// The quality is added to this base to get the colour: quality 2 asks for colour 20.
constexpr std::int32_t kForgetQualityColourBase = 18;
// Types 1 and 3 choose their own form of the type line; type 4 matters only for the level text.
constexpr std::int32_t kForgetOuterArt = 1;
constexpr std::int32_t kForgetInnerArt = 3;
constexpr std::int32_t kForgetUltimate = 4;

std::string ForgetText(std::int32_t nID) { return LogicCommon::TableString(nID); }
std::string ForgetColour(std::int32_t nQuality) {
    return CColor_Configure::Instance().getColorString(kForgetQualityColourBase + nQuality);
}

void ForgetSetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}
void ForgetShow(stage::TextLabel* label, bool bShow) {
    if (label != nullptr) label->Node()->SetActive(bShow);
}

// Looked up afresh on each call and may be null, so the callers test the result.
std::shared_ptr<CHero> ForgetHero() {
    return GameHeroMgr::Instance().FindHero(HeroData::GetInstance().SelOnlyID(), true);
}

// The type line: the form of the skill's type with its quality-and-class text.
std::string ForgetTypeText(std::int32_t nType, float fSpeed, const std::string& qualityClass) {
    // Only the form for type 1 takes the speed. Any type other than 1 and 3, type 4 included, ends
    // in the last form.
    if (nType == kForgetInnerArt)
        return LogicCommon::TableFormat(eEnumType_Skill_Passive, qualityClass);
    if (nType == kForgetOuterArt)
        return LogicCommon::TableFormat(eEnumType_Skill_Manul, fSpeed, qualityClass);
    return LogicCommon::TableFormat(eEnumType_Skill_Defend, qualityClass);
}

}  // namespace

// ---- set-up and showing

void DeleteSkillLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The updater passes in the screen to redraw, and the cast skips one of another class. Passing
    // false leaves the scroll position alone.
    UIUpdate::Instance().SetRedrawCall(kForgetRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<DeleteSkillLogic*>(logic)) screen->Refresh(false);
    });
    InitData();
}

void DeleteSkillLogic::InitData() {
    if (GetRootObj() == nullptr) return;
    m_DeleteSkillUI = LogicView::Attach<DeleteSkillUI>(*this);
    DeleteSkillUI* ui = GetUI();
    if (ui == nullptr) return;
    // The template cell gets a handler with no body; the cells copied from it receive theirs in
    // RefreshSkillList.
    RegisterButtons({
        {stage::NodeOf(ui->GetButton_LearnObject()), [this](stage::SceneNode* o) { Button_LearnOnButtonClick(o); }},
        {stage::NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {stage::NodeOf(ui->GetDeleteSkillItemObject()), [](stage::SceneNode*) {}},
    });
}

// Called once for each new cell. A reused cell keeps its handler, so it is not registered again.
void DeleteSkillLogic::RegisterLearnSkillBtn(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    RegisterButtons({{obj, [this](stage::SceneNode* o) { LearnSkillItemOnButtonClick(o); }}});
}


void DeleteSkillLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh(true);
}

void DeleteSkillLogic::Refresh(bool bReset) {
    RefreshSkillList(bReset);
    // A custom skill takes its texts from the manager's record, any other from the skill table
    // row.
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(m_nSelDeleteSkillID)) RefreshSkillDetail_Custom();
    else RefreshSkillDetail();
}

void DeleteSkillLogic::ShowDelSkill() {
    const std::shared_ptr<CHero> hero = ForgetHero();
    if (!hero) return;
    const auto* list = hero->GetHeroInfo().GetSkillLstByType(
        static_cast<eHeroSkillType>(HeroData::GetInstance().m_eCurSelSkillType));
    if (list == nullptr) return;
    // The screen keeps its own list of shared pointers, so sorting it and erasing from it leave
    // the hero's list as it is.
    m_pList.assign(list->begin(), list->end());
    SkillLogicCommon::SortDeleteSkill(m_pList);
    // Chosen after sorting, so the first row shown is the selected one. An empty list, or a null
    // first entry, gives 0.
    m_nSelDeleteSkillID = !m_pList.empty() && m_pList.front() ? m_pList.front()->GetSkillID() : 0;
    // Comes last because showing runs Refresh(true), which reads both the list and the selection.
    SetVisible(true);
}

// ---- the list and the details

void DeleteSkillLogic::RefreshSkillList(bool bReset) {
    DeleteSkillUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_LearnSkillInfoObject() : nullptr;
    stage::PushButton* tmpl = ui != nullptr ? ui->GetDeleteSkillItemObject() : nullptr;
    if (!ForgetHero() || grid == nullptr || tmpl == nullptr) return;
    tmpl->Node()->SetActive(false);
    // Counts the cells in use, not the positions in the list. With the entries A, null, B the
    // cells 0 and 1 are filled, and from a pool of four the cells 2 and 3 are hidden below.
    std::size_t n = 0;
    for (const std::shared_ptr<CCharSkill>& skill : m_pList) {
        if (!skill) continue;
        // Cells are reused between refreshes. A slot whose node is gone gives null here, and a new
        // cell is then put into that same slot rather than appended.
        stage::SceneNode* cell = n < m_lstLearnSkill.size() ? m_lstLearnSkill[n].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            // The count does not advance after a failed copy, so the next skill tries the same
            // slot.
            if (cell == nullptr) continue;
            if (cell->GetComponent<LearnSkillItemCtrl>() == nullptr) cell->AddComponent<LearnSkillItemCtrl>();
            RegisterLearnSkillBtn(cell);
            if (n < m_lstLearnSkill.size()) m_lstLearnSkill[n] = stage::NodeRef(cell);
            else m_lstLearnSkill.emplace_back(cell);
        }
        // Needed for new and reused cells alike: the template was just switched off, and an old
        // cell may have been hidden by a shorter list.
        cell->SetActive(true);
        cell->SetName(std::to_string(skill->GetSkillID()));
        if (auto* ctrl = cell->GetComponent<LearnSkillItemCtrl>()) ctrl->InitData(skill.get(), m_nSelDeleteSkillID);
        ++n;
    }
    for (std::size_t i = n; i < m_lstLearnSkill.size(); ++i)
        if (stage::SceneNode* cell = m_lstLearnSkill[i].Get()) cell->SetActive(false);
    // Runs after cells have been switched on and off, so the layout works from the final set.
    grid->Reposition();
    // Redraws after a click pass false, so the list does not jump back to its start under the
    // player.
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void DeleteSkillLogic::RefreshSkillDetail() {
    DeleteSkillUI* ui = GetUI();
    const auto row = hero_rows::SkillRow(m_nSelDeleteSkillID);
    // With no table row the labels keep their earlier text.
    if (ui == nullptr || !row) return;
    const std::string colour = ForgetColour(row->m_nQuality);
    ForgetSetText(ui->GetLabel_SkillNameObject(), stage::Format("{0}{1}[-]", colour, row->GetSkillName()));
    const std::int32_t type = static_cast<std::int32_t>(CSkillTable::GetType(row->m_strType));
    // The quality texts must have consecutive ids: quality 2 reads the text two after
    // eEnumType_SkillQuality1.
    const std::string qualityClass = ForgetText(eEnumType_SkillQuality1 + row->m_nQuality) + row->strChildShow();
    ForgetSetText(ui->GetLabel_SkillTypeObject(), colour + ForgetTypeText(type, row->m_fSpeed, qualityClass));
    ForgetSetText(ui->GetLabel_FormObject(), row->m_strFrom);
    // Both kinds of skill share this label, and the custom path may have left it showing.
    ForgetShow(ui->GetLabel_FormObject(), false);
    if (const std::shared_ptr<CHero> hero = ForgetHero()) RefreshCost(*hero, type, row->m_nQuality, row->strChildShow());
}

void DeleteSkillLogic::RefreshSkillDetail_Custom() {
    DeleteSkillUI* ui = GetUI();
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_nSelDeleteSkillID);
    if (ui == nullptr || custom == nullptr) return;
    const std::string colour = ForgetColour(custom->nQuality);
    // The player-chosen name cannot open a colour tag of its own.
    ForgetSetText(ui->GetLabel_SkillNameObject(),
                  stage::Format("{0}{1}[-]", colour, stage::Markup::Escape(custom->strSkillName.Value())));
    const auto& skills = CSkillTable::Instance();
    const std::string childShow = skills ? skills->GetChildTypeShow(custom->nChildType) : std::string();
    const std::string qualityClass = ForgetText(eEnumType_SkillQuality1 + custom->nQuality) + childShow;
    ForgetSetText(ui->GetLabel_SkillTypeObject(), colour + ForgetTypeText(custom->nSkillType, custom->fSpeed, qualityClass));
    const auto& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(CommonXML::Instance().m_nCustomItemID) : nullptr;
    if (item) ForgetSetText(ui->GetLabel_FormObject(), item->strShow());
    // The label follows the item row, so text left from another skill is hidden when there is no
    // row.
    ForgetShow(ui->GetLabel_FormObject(), item != nullptr);
    if (const std::shared_ptr<CHero> hero = ForgetHero())
        RefreshCost(*hero, custom->nSkillType, custom->nQuality, childShow);
}

// Fills the level, the item needed and the loss for both kinds of skill. It uses the view without
// testing it, so a caller must have checked GetUI first, as both detail methods do.
void DeleteSkillLogic::RefreshCost(const CHero& hero, std::int32_t nType, std::int32_t nQuality,
                                   const std::string& childShow) {
    DeleteSkillUI* ui = GetUI();
    // Stays 0 when the hero has no record of the skill; the level label is then hidden and the
    // loss below is worked out from level 0.
    std::int32_t level = 0;
    if (const CCharSkill* record = hero.GetSkillByID(m_nSelDeleteSkillID)) {
        level = record->GetSkillLv();
        const std::string text = CSkillTable::GetSkillLevelString(level, nType == kForgetUltimate);
        ForgetSetText(ui->GetLabel_SkillLevelObject(), text);
        ForgetShow(ui->GetLabel_SkillLevelObject(), !text.empty());
    } else {
        ForgetSetText(ui->GetLabel_SkillLevelObject(), "0");
        ForgetShow(ui->GetLabel_SkillLevelObject(), false);
    }
    const CommonXML& common = CommonXML::Instance();
    const auto& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(common.m_nForgetItemID) : nullptr;
    if (stage::TextLabel* label = ui->GetLabel_NeedItemObject()) {
        // Without an item row the name is empty and only the count remains, such as "x3".
        label->SetText(stage::Format("{0}x{1}", item ? item->GetItemName() : std::string(), common.m_nForgetItemCnt));
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        const CPack* bag = role ? role->GetBag() : nullptr;
        // The bag's count is asked by the item id's low 16 bits, as the
        // item cells ask it.
        const auto shortId = static_cast<std::uint16_t>(common.m_nForgetItemID);
        // No main role or no bag counts as holding none. With 3 needed, 2 held gives the not-met
        // colour, and exactly 3 already gives the other one.
        const std::int32_t held = bag != nullptr ? bag->GetItemCount(shortId) : 0;
        label->SetColour(CColor_Configure::Instance().getColorex(held < common.m_nForgetItemCnt
                                                                     ? CC_NotMeet_Color
                                                                     : CC_CHATCHN_HYPER_QUALITY_2));
    }
    ForgetSetText(ui->GetLabel_XiuWeiObject(), LogicCommon::TableFormat(eEnumType_HaveLearnSkillTypeTitle, childShow));
    const std::int64_t loss = CHero::ForgetXiuWeiLoss(CCharSkill::BigLvOfLevel(level), nQuality);
    // A loss of 250 is shown as "-250"; zero or a negative result is shown as plain "0".
    ForgetSetText(ui->GetLabel_SubXiuWeiObject(), loss >= 1 ? stage::Format("-{0}", loss) : std::string("0"));
}

// ---- the handlers

void DeleteSkillLogic::LearnSkillItemOnButtonClick(stage::SceneNode* obj) {
    // A cell that is hidden, itself or through a parent, does not change the selection.
    if (obj == nullptr || !obj->ActiveInHierarchy()) return;
    const auto* ctrl = obj->GetComponent<LearnSkillItemCtrl>();
    if (ctrl == nullptr) return;
    m_nSelDeleteSkillID = ctrl->GetSkillID();
    // Only the selection is changed here; the cells and the details follow in the redraw.
    UIUpdate::Instance().NeedUpdateUI(true);
}

void DeleteSkillLogic::Button_LearnOnButtonClick(stage::SceneNode* /*obj*/) { WarmDelete(); }

void DeleteSkillLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    // ShowDelSkill picks a new selection at the next opening.
    m_nSelDeleteSkillID = 0;
    SetVisible(false);
}

// Only asks. The name comes from the custom record, escaped for the markup, or else from the table
// row, and stays empty when neither exists. The answer returns through the callback to
// DeleteSkill.
void DeleteSkillLogic::WarmDelete() {
    std::string name;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_nSelDeleteSkillID))
        name = stage::Markup::Escape(custom->strSkillName.Value());
    else if (const auto row = hero_rows::SkillRow(m_nSelDeleteSkillID))
        name = row->m_strName;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    box->Show(ForgetText(eEnumType_WarmAlarm), LogicCommon::TableFormat(eEnumType_ForgetSkillInfo, name),
              [this](bool bYes) { DeleteSkill(bYes); }, eTypeYesNo);
}

void DeleteSkillLogic::DeleteSkill(bool bPress) {
    if (!bPress) return;
    HeroData& state = HeroData::GetInstance();
    // The local shared pointer keeps the hero alive through the check and the request.
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    // The hero must agree to the deletion first; otherwise no request goes out.
    if (!hero->TryDelSkill(m_nSelDeleteSkillID, state.GetSelType(), true)) return;
    DeleteSkillNet::Instance().ReqDeleteHeroSkill(hero->OnlyID(), m_nSelDeleteSkillID);
}

// Carries the deletion out on the client: the hero loses the skill, the list loses its row, a new
// selection is made, and then a redraw is asked for. A null hero or an id of 0 or less changes
// nothing.
void DeleteSkillLogic::StartDeleteSkill_Server(CHero* pHero, std::int64_t nSkillID) {
    if (pHero == nullptr || nSkillID <= 0) return;
    pHero->DelSkill(nSkillID);
    const auto it = std::find_if(m_pList.begin(), m_pList.end(), [nSkillID](const std::shared_ptr<CCharSkill>& s) {
        return s && s->GetSkillID() == nSkillID;
    });
    // The list may not hold the skill, for instance when it was filled for another type, and
    // erasing the end iterator is not allowed.
    if (it != m_pList.end()) m_pList.erase(it);
    // The selection moves to the first remaining row, whichever was deleted. From 11, 12, 13,
    // deleting 12 selects 11 and deleting 11 selects 12; after the last one it is 0.
    m_nSelDeleteSkillID = !m_pList.empty() && m_pList.front() ? m_pList.front()->GetSkillID() : 0;
    HeroData::GetInstance().UpdateSelSkillID();
    UIUpdate::Instance().NeedUpdateUI(true);
}
