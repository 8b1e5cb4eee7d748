/*
 * Fills the skill page of the hero detail screen and answers its widget events. The page itself
 * holds little: the selected skill id, the shown skill type and the hero live in the HeroData
 * singleton, while the pooled cells belong to the screen. A handler changes that shared state, and
 * a refresh then redraws header, detail and list from it. Skills come in two kinds, table skills
 * and custom skills, so the detail splits into two paths that meet again in RefreshUseAndSecret
 * and DrawProLines. Widgets are looked up by name, and a missing one is skipped.
 */
#include "Tervalo/Heroes/HeroDetailSkillPage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/Skills/DeleteSkillLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/LearnSkillData.h"
#include "Tervalo/Skills/LevelUpSkillStarLogic.h"
#include "Tervalo/Skills/SecretLvUpCtrl.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/Skills/TuPoLogic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CSkillTuPoPair.h"
#include "TervaloUtil/Tables/CSkillTuPoTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

// Shorthand for a text from the string table; callers add an offset to a base id where a family of
// texts lies in sequence.
std::string PageText(std::int32_t nID) { return LogicCommon::TableString(nID); }

// An empty text raises no tip, so a string id without a text stays silent instead of opening a
// blank popup.
void PageTip(const std::string& text) {
    if (!text.empty()) hero_rows::ShowTip(text);
}

// Takes null so that the result of W() can be passed straight in; the refresh methods rely on this
// for widgets a layout does not have.
void ShowNode(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

// The label of a widget: its own, or that of its first child carrying one
// (a button's caption).
stage::TextLabel* LabelOf(stage::SceneNode* node) {
    // Null in gives null out, which lets callers chain LabelOf(W(...)) and test just once. The
    // search stops at direct children: a label two levels down is not found, and with several
    // labelled children the first one wins.
    if (node == nullptr) return nullptr;
    if (auto* label = node->GetComponent<stage::TextLabel>()) return label;
    for (const auto& child : node->Children())
        if (auto* label = child->GetComponent<stage::TextLabel>()) return label;
    return nullptr;
}

void SetLabel(stage::SceneNode* node, const std::string& text) {
    if (stage::TextLabel* label = LabelOf(node)) label->SetText(text);
}

// Changes whether the button reacts, not whether it is visible. Visibility goes through SetActive,
// and several buttons below use both, for instance shown but disabled.
void EnableButton(stage::SceneNode* node, bool bEnable) {
    if (auto* button = node != nullptr ? node->GetComponent<stage::PushButton>() : nullptr)
        button->SetEnabledState(bEnable);
}

// Adds the controller on first use, so a fresh clone and a plain slot widget can both be passed
// here without preparing them.
HeroDetailSkillInfoCtrl& CellOf(stage::SceneNode& node) {
    auto* cell = node.GetComponent<HeroDetailSkillInfoCtrl>();
    return cell != nullptr ? *cell : *node.AddComponent<HeroDetailSkillInfoCtrl>();
}

// The secret cell's SecretLvUpCtrl (added when missing) shows the record, or
// none for null.
void FillSecretCell(stage::SceneNode& cell, const CSecretActiveInfo* info) {
    SecretLvUpCtrl* ctrl = cell.GetComponent<SecretLvUpCtrl>();
    if (ctrl == nullptr) ctrl = cell.AddComponent<SecretLvUpCtrl>();
    if (ctrl == nullptr) return;
    if (info != nullptr) ctrl->InitData(info, false, false, false, true);
    else ctrl->ClearData(false);
}

void ShowSecretGem() {
    if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance()) screen->ShowSecretGem();
}

// The result can be null, as the callers here assume: they test it and fall back to zero
// experience, zero items or no secret record.
CMainRole* PageRole() { return GamePlayerMgr::GetInstance().GetMaster().get(); }

// The row that chains a slot's skill: a table skill's own, a custom skill's
// icon row (none when its icon is below 1); none for an empty slot.
std::shared_ptr<const CSkillPair> ChainRow(std::int64_t id) {
    // Works like LinkID but yields the row itself, which RefreshSkillList needs for the next
    // action of a slot's skill.
    if (id <= 0) return nullptr;
    const HeroSkillLook look = HeroSkillLook::Of(id);
    if (look.custom != nullptr && look.custom->nSkillIcon < 1) return nullptr;
    return look.row;
}

// A slot's link id: a table skill's identity, a custom skill's icon id (0
// without its record), 0 for an empty slot.
std::int64_t LinkID(std::int64_t id) {
    // Lets a custom skill chain like the table skill whose icon it uses: one with nSkillIcon 40
    // links exactly as table skill 40 would. The 0 for empty slots and lost records makes Chains
    // answer false.
    if (id <= 0) return 0;
    const HeroSkillLook look = HeroSkillLook::Of(id);
    if (look.IsCustom()) return look.custom != nullptr ? look.custom->nSkillIcon : 0;
    return id;
}

// The row stores its child type and type as strings; these two helpers turn them into numbers that
// can be compared with each other and with the eType_ values.
std::int32_t ChildTypeOf(const CSkillPair& row) {
    return static_cast<std::int32_t>(CSkillTable::GetChildType(row.m_strChildType));
}
std::int32_t TypeOf(const CSkillPair& row) { return static_cast<std::int32_t>(CSkillTable::GetType(row.m_strType)); }

// A link shows when both ids are set, the first row has a next action, the
// second row has the same child type and starts with that action.
bool Chains(std::int64_t a, std::int64_t b) {
    // Takes link ids from LinkID, not raw slot ids. If the first row's next action is 7, a second
    // row of the same child type that starts with 7 links, while one that starts with 8, or with 7
    // but of another child type, does not. The link is directed, so swapping the arguments can
    // change the answer.
    if (a < 1 || b < 1) return false;
    const auto rowA = hero_rows::SkillRow(a);
    const auto rowB = hero_rows::SkillRow(b);
    return rowA && rowA->m_nNextActID >= 1 && rowB && ChildTypeOf(*rowB) == ChildTypeOf(*rowA) &&
           rowA->m_nNextActID == rowB->GetFirstActID();
}

}  // namespace

// Gathers what the detail needs to know about the secret fitted to a skill. A null skill or one
// without a secret returns the defaults at once, so callers need no test of their own before
// passing nID and nLevel on.
HeroDetailSkillPage::FittedSecret HeroDetailSkillPage::FittedSecret::Of(const CCharSkill* R) {
    FittedSecret out;
    out.nID = R != nullptr ? R->GetSecretID() : 0;
    if (out.nID < 1) return out;
    // The record comes from the main role and stays unset without one, although the table row
    // below may still be found. So info and row have to be tested separately.
    if (CMainRole* role = PageRole()) out.info = role->GetSecretActiveInfo(out.nID);
    const auto& secrets = CSkillSecretTable::Instance();
    out.row = secrets ? secrets->GetSkillSecretPair(out.nID) : nullptr;
    if (out.row) out.nQuality = out.row->m_nQuality;
    // Just an active record lends its level to the property texts: an active one at level 3 gives
    // 3, an inactive one at level 3 gives 0.
    out.nLevel = out.info != nullptr && out.info->GetActive() ? out.info->GetLevel() : 0;
    return out;
}

// Pages are made on demand around the open screen and handed out by value, so nothing that
// outlives the call may keep a pointer to one. Without a screen the caller gets an empty optional.
std::optional<HeroDetailSkillPage> HeroDetailSkillPage::OfScreen() {
    HeroDetailLogic* screen = HeroDetailLogic::GetInstance();
    if (screen == nullptr) return std::nullopt;
    return HeroDetailSkillPage(*screen);
}

// The one way to a widget on this page. The result can be null, which the helpers above accept and
// the methods below test.
stage::SceneNode* HeroDetailSkillPage::W(const char* name) const { return m_screen.Widget(name); }

// Redraws the whole page from HeroData. bReset also moves the detail table and the list back to
// their scroll start; pass false to keep the player's scroll position, and note that the header
// ignores it.
void HeroDetailSkillPage::RefreshSkill(CHero& hero, bool bReset) {
    RefreshSkillInfo(hero);
    RefreshSelSkill(hero, bReset);
    RefreshSkillList(hero, bReset);
}

// ---- header, tabs, use slots, chain links

void HeroDetailSkillPage::RefreshSkillInfo(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    const std::int32_t T = state.m_eCurSelSkillType;
    // This type has no list count of its own here: it shows a fixed 1/1. The other types show the
    // number of learned skills against the hero's current limit, and a missing list counts as 0.
    if (T == eType_JueJi) {
        SetLabel(W("Label_SkillCount"), "1/1");
    } else {
        const auto* list = hero.GetHeroInfo().GetSkillLstByType(static_cast<eHeroSkillType>(T));
        const std::size_t count = list != nullptr ? list->size() : 0;
        SetLabel(W("Label_SkillCount"), stage::Format("{0}/{1}", count, hero.GetCurMaxSkillCount(T)));
    }
    // The type titles lie in sequence in the string table, with type 1 at eEnumType_SkillTypeWai,
    // so type 2 reads the id after it. The range test keeps an unset or unknown type from reading
    // an unrelated text; such a type gets an empty title.
    SetLabel(W("Label_SkillCntTitle"), T >= eType_WaiGong && T <= eType_JueJi ? PageText(eEnumType_SkillTypeWai + T - 1)
                                                                              : std::string());
    const std::int64_t S = state.m_nCurSelSkillID;
    // The type of the selected skill, which decides the tab and slot highlights. It starts as the
    // shown type and is replaced when the skill's record or row is found, so a custom id without a
    // record keeps the shown type.
    std::int32_t C = T;
    if (const HeroSkillLook look = HeroSkillLook::Of(S); look.custom != nullptr) C = look.custom->nSkillType;
    else if (!look.IsCustom() && look.row) C = TypeOf(*look.row);
    hero.IsHaveLevelUpSkill();
    struct Tab {
        const char* widget;
        std::int32_t type;
        std::int32_t slot;
        bool canLvlUp;
    };
    // The flags are copied into the table here, so they have to be current by this point; a later
    // change to the hero would not reach the tabs.
    const Tab tabs[] = {{"CurStudySkill", eType_WaiGong, eSel_WaiGong, hero.m_bWaiGongLvlUpSkill},
                        {"CurStudySkill1", eType_ShenFa, eSel_ShenFa, hero.m_bShenFaLvlUpSkill},
                        {"CurStudySkill2", eType_XinFa, eSel_XinFa, hero.m_bXinFaLvlUpSkill}};
    for (const Tab& tab : tabs) {
        stage::SceneNode* node = W(tab.widget);
        if (node == nullptr) continue;
        const std::int64_t X = hero.GetSelSkill(tab.slot);
        // The cell receives this one-entry list by pointer, as the list cells receive theirs. A
        // tab shows what its slot holds, so the slot's skill is the one in use.
        const std::vector<std::int64_t> inUse{X};
        // The first flag is set just when the selected skill belongs to this tab but is not the
        // one in its slot; the second marks the tab of the selected type. The two closing zeros
        // are the chain hint and child type, which matter to list cells and are left out for tabs.
        CellOf(*node).InitSkillData(hero.GetSkillByID(X), &inUse, S != X && C == tab.type, C == tab.type, tab.canLvlUp,
                                    0, 0);
        UICommon::SetButtonColor(node, C == tab.type, eType_ToggleBtn);
    }
    struct Slot {
        const char* widget;
        std::int32_t slot;
        std::int32_t type;  // 0: selected when it holds the selected skill
    };
    // The three outer-art slots share one type, so a type test would highlight all of them
    // together; they are compared by skill id instead. The other slots have a type to themselves
    // and light up with any selected skill of that type, even one they do not hold.
    const Slot slots[] = {{"UseSkill_Wai1", eSel_WaiGong, 0}, {"UseSkill_Wai2", eSel_WaiGong1, 0},
                          {"UseSkill_Wai3", eSel_WaiGong2, 0}, {"UseSkill_Jue", eSel_JueJi, eType_JueJi},
                          {"UseSkill_Nei", eSel_XinFa, eType_XinFa}, {"UseSkill_Qing", eSel_ShenFa, eType_ShenFa}};
    for (const Slot& slot : slots) {
        stage::SceneNode* node = W(slot.widget);
        if (node == nullptr) continue;
        const std::int64_t X = hero.GetSelSkill(slot.slot);
        const bool bSelected = slot.type == 0 ? S == X : C == slot.type;
        CellOf(*node).InitSkillDataEx(hero.GetSkillByID(X), S, false, bSelected, false);
    }
    // The slider is emptied and hidden at each refresh, so no earlier progress stays visible.
    if (stage::SceneNode* slider = W("Slider_Skill")) {
        if (auto* bar = slider->GetComponent<stage::ValueSlider>()) bar->SetValue(0.0f);
        slider->SetActive(false);
    }
    const std::int64_t A = LinkID(hero.GetSelSkill(eSel_WaiGong));
    // Not const, unlike its neighbours: it is cleared below when the first art ends the chain,
    // which also hides the second link.
    std::int64_t B = LinkID(hero.GetSelSkill(eSel_WaiGong1));
    const std::int64_t C3 = LinkID(hero.GetSelSkill(eSel_WaiGong2));
    ShowNode(W("Sprite_ConSkill12"), Chains(A, B));
    // Say the first art has no next action while the second leads on to the third. Then B becomes
    // 0 and both link sprites hide. An empty first slot skips this test, so the second and third
    // arts can still show their link.
    if (A >= 1) {
        const auto rowA = hero_rows::SkillRow(A);
        // An art without a next action breaks the chain after it.
        if (!rowA || rowA->m_nNextActID < 1) B = 0;
    }
    ShowNode(W("Sprite_ConSkill23"), Chains(B, C3));
    ShowNode(W("Sprite_ConSkill34"), false);
}

// ---- the list of the shown type

void HeroDetailSkillPage::RefreshSkillList(CHero& hero, bool bReset) {
    // Cells are pooled: they are reused in list order, created when the list outgrows them and
    // hidden when it shrinks. Grid and template both have to exist before anything is touched.
    HeroDetailUI* ui = m_screen.GetUI();
    if (ui == nullptr) return;
    stage::GridLayout* grid = ui->GetGrid_SkillObject();
    stage::PushButton* tmpl = ui->GetStudySkillInfoObject();
    if (grid == nullptr || tmpl == nullptr) return;
    HeroData& state = HeroData::GetInstance();
    // An unset type becomes eType_WaiGong, and since this writes the shared state, whatever reads
    // the type afterwards sees it too.
    if (state.m_eCurSelSkillType == eType_None) state.m_eCurSelSkillType = eType_WaiGong;
    // The template serves just as the source for clones and is never shown as an entry itself.
    tmpl->Node()->SetActive(false);
    HeroInfo::SkillList* list = hero.GetHeroInfo().m_dicSkillList.Find(state.m_eCurSelSkillType);
    if (list == nullptr) {
        m_screen.ClearAll();
        return;
    }
    // The ids in use mark cells as equipped and also steer the sorting. A slot type other than 0
    // from GetSelType means one slot matters and no chain hint is given; 0 means the three
    // outer-art slots are collected in order.
    std::vector<std::int64_t> inUse;
    std::int32_t N = 0;
    if (const std::int32_t eSel = state.GetSelType(); eSel != 0) {
        inUse.push_back(hero.GetSelSkill(eSel));
    } else {
        for (std::int32_t i = eSel_WaiGong; i <= eSel_WaiGong2; ++i) inUse.push_back(hero.GetSelSkill(i));
        // The hint names the action the next free outer-art slot would have to start with.
        const auto row0 = ChainRow(inUse[0]);
        // Worked through with next actions 7 for the first art and 9 for the second: the first
        // alone gives 7, the first two give 9, and all three give 0 because no slot is free. An
        // empty second slot also ends the search, so the hint stays 7 even if the third is filled.
        // Without a chain row for the first art the hint is 0.
        bool F = row0 != nullptr;
        if (F) N = row0->m_nNextActID;
        if (F && inUse[1] > 0) {
            // A second art without a chain row leaves the first art's next action standing as the
            // hint.
            if (const auto row1 = ChainRow(inUse[1])) N = row1->m_nNextActID;
        } else if (F) {
            F = false;
        }
        if (F && inUse[2] > 0) N = 0;
    }
    // Runs on the hero's own list rather than a copy, and before the loop, because cells are
    // handed out in list order.
    SkillLogicCommon::SortSkill(*list, inUse);
    const std::int32_t G = hero.GetSelSkillChildType();
    std::vector<stage::NodeRef>& cells = m_screen.SkillCells();
    // Counts the cells filled so far, not the list position: null entries and failed clones do not
    // advance it, so the filled cells stay contiguous at the front of the pool.
    std::size_t n = 0;
    for (const HeroInfo::SkillPtr& skill : *list) {
        if (!skill) continue;
        // A pool entry can be there and still yield null once its node is gone. Both that case and
        // a pool that is too short lead to a new clone, which then replaces the dead entry or
        // extends the pool.
        stage::SceneNode* cell = n < cells.size() ? cells[n].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            if (cell == nullptr) continue;
            HeroDetailSkillInfoCtrl& ctrl = CellOf(*cell);
            // Handlers are attached once, at creation. A reused cell must not register again; its
            // handler goes to the controller, which holds whatever skill the cell shows at that
            // time.
            RegisterSkillBtnOnClick(ctrl, cell);
            if (n < cells.size()) cells[n] = stage::NodeRef(cell);
            else cells.emplace_back(cell);
        }
        // Reused cells still carry the name and state of their previous skill, so name, visibility
        // and data are all written again. The name is the skill id as text.
        cell->SetName(std::to_string(skill->GetSkillID()));
        cell->SetActive(true);
        CellOf(*cell).InitSkillData(skill.get(), &inUse, false, skill->GetSkillID() == state.m_nCurSelSkillID, false,
                                    N, G);
        ++n;
    }
    // Cells left over from a longer list are hidden, not destroyed, and wait for the next refresh.
    for (std::size_t i = n; i < cells.size(); ++i) ShowNode(cells[i].Get(), false);
    // Has to follow both loops, so that the grid arranges the final set of visible cells. The
    // scroll reset comes after it for the same reason: it depends on the finished layout.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// Wires a new list cell: a click goes to the cell's own controller, a press or release to the
// screen.
void HeroDetailSkillPage::RegisterSkillBtnOnClick(HeroDetailSkillInfoCtrl& cell, stage::SceneNode* obj) {
    if (obj == nullptr) return;
    Logic::RegisterEventClick(obj, nullptr);
    UIMessageManager& router = UIMessageManager::GetInstance();
    // The click handler may outlive the cell, so it keeps a NodeRef and looks the controller up
    // again on each click; once the node is gone the click does nothing.
    stage::NodeRef ref(cell.Node());
    router.AddClickNotify(obj, [ref](stage::SceneNode* o) {
        if (stage::SceneNode* n = ref.Get())
            if (auto* ctrl = n->GetComponent<HeroDetailSkillInfoCtrl>()) ctrl->SkillInfoOnClick(o);
    });
    // Captures the screen and not this, because the page object is a short-lived value that may no
    // longer exist when the press arrives.
    HeroDetailLogic* screen = &m_screen;
    router.AddPressNotify(obj, [screen](stage::SceneNode* o, bool bDown) { screen->OnBtnPress(o, bDown); });
}

// ---- the selected skill's detail

void HeroDetailSkillPage::RefreshSelSkill(CHero& hero, bool bReset) {
    HeroData& state = HeroData::GetInstance();
    const std::int64_t S = state.m_nCurSelSkillID;
    // Stays null when nothing is selected or the hero has not learned the skill. A table skill can
    // still be shown then, at level 0 with the level label hidden and the buttons that need a
    // learned skill disabled.
    const CCharSkill* R = S >= 1 ? hero.GetSkillByID(S) : nullptr;
    const std::int32_t T = state.m_eCurSelSkillType;
    // Custom skills leave before the row lookup, since their name, quality and properties come
    // from their own record and not from a table row.
    if (R != nullptr && R->bCustomSkill) return RefreshSelSkill_Custom(hero, bReset);
    const std::int32_t L = R != nullptr ? R->GetSkillLv() : 0;
    const std::shared_ptr<const CSkillPair> P = hero_rows::SkillRow(S);
    // Without a row there is nothing to describe, so the detail is emptied rather than left
    // showing the skill selected before.
    if (!P) return ClearSelSkillInfo();

    const FittedSecret secret = FittedSecret::Of(R);
    const std::int32_t nSecretID = secret.nID;
    const std::int32_t nSecretLv = secret.nLevel;

    if (stage::TextLabel* name = LabelOf(W("Label_SkillName"))) {
        name->SetText(P->GetSkillName());
        name->SetColour(herocell::QualityColour(P->m_nQuality));
    }
    if (stage::SceneNode* level = W("Label_SkillLevel")) {
        // A level text that comes back empty hides the label, as does a skill the hero has not
        // learned.
        const std::string text = R != nullptr ? CSkillTable::GetSkillLevelString(L, T == eType_JueJi) : "0";
        SetLabel(level, text);
        level->SetActive(R != nullptr && !text.empty());
    }
    SetLabel(W("Label_SkillActStar"), LogicCommon::GetSkillActStartString(P.get()));
    SetLabel(W("Label_SkillActEnd"), LogicCommon::GetSkillActEndString(P.get()));
    const std::int32_t nType = TypeOf(*P);
    std::string desc;
    // For eType_WaiGong the property text replaces the row's description. Other types start with
    // the description; eType_JueJi adds the property text unless its child type is 5 or 6, and
    // closes with a text common to the type. So child type 3 gives three parts, child type 5 two.
    if (nType == eType_WaiGong) {
        desc = SkillLogicCommon::GetSkillSpeProInfo(P.get(), L, true, nSecretID, nSecretLv);
    } else {
        desc = P->strDesc();
        const std::int32_t child = ChildTypeOf(*P);
        if (nType == eType_JueJi && child != 5 && child != 6)
            desc += "\n" + SkillLogicCommon::GetSkillSpeProInfo(P.get(), L, true, nSecretID, nSecretLv);
        if (nType == eType_JueJi) desc += "\n" + PageText(eEnumType_JueJiDesc);
    }
    SetLabel(W("Label_SkillDesc"), desc);
    if (stage::SceneNode* keZhi = W("Label_SkillKeZhi")) {
        const auto& heroes = CHeroTable::Instance();
        const std::string spe = heroes ? heroes->GetHeroSpeSkillInfo(P->m_nID, true, false) : std::string();
        const std::string counter = GameHeroMgr::GetSkillKeZhiInfo(false, P->m_nID, false, true, true, true, true);
        // A line break goes in just when both texts exist. With one of them empty, joining them
        // yields the other one unchanged, and with both empty the label hides.
        const std::string text = !spe.empty() && !counter.empty() ? spe + "\n" + counter : spe + counter;
        SetLabel(keZhi, text);
        keZhi->SetActive(!text.empty());
    }

    const bool bTuPoing = hero.IsTuPo(S);
    // True at each full ten from 10 to 90. Level 20 needs the step and level 25 does not; level
    // 100 falls outside the range although it divides by ten. At such a level the Button_TuPo
    // widget takes the place of the level-up row.
    const bool bNeedTuPo = R != nullptr && L >= 10 && L <= 99 && L % 10 == 0;
    const bool bAtCap = R != nullptr && L >= R->GetSkillMaxLv();
    if (stage::SceneNode* maxLevel = W("Label_MaxLevel")) {
        maxLevel->SetActive(bAtCap);
        // A cap of 99 or below gives the text that names where the skill comes from; a higher cap
        // gives the general one. The text is set even while the label is hidden.
        if (R != nullptr)
            SetLabel(maxLevel, R->GetSkillMaxLv() <= 99 ? LogicCommon::TableFormat(eEnumType_MaxLevelSect, P->m_strFrom)
                                                        : PageText(eEnumType_MaxLevel));
    }
    // Cost label and level-up button share this condition and so appear and vanish together. They
    // hide while the step is needed or running, at the level cap, and for eType_JueJi.
    const bool bLevelRow = !bTuPoing && !bNeedTuPo && !bAtCap && T != eType_JueJi;
    if (stage::SceneNode* silver = W("Label_SkillSilver")) {
        // Filled by the call below from the secret in the eSel_XinFa slot, which enters into the
        // level-up cost. Without a main role they stay 0 and the cost is worked out without a
        // secret.
        std::int32_t nInnerSecret = 0, nInnerLv = 0;
        CMainRole* role = PageRole();
        if (role != nullptr) role->GetSelSecretActiveInfo(&hero, eSel_XinFa, nInnerSecret, nInnerLv);
        const std::int32_t need = GameHeroMgr::GetLevelUpNeedExpEx(&hero, L, S, false, nInnerSecret, nInnerLv);
        const std::int64_t exp = role != nullptr ? role->GetLiLianExp() : 0;
        if (stage::TextLabel* label = LabelOf(silver)) {
            // The need stands first and the held amount second: 500/320 means 500 needed and 320
            // held, drawn in the not-met colour. Exactly enough counts as met.
            label->SetText(stage::Format("{0}/{1}", need, exp));
            label->SetColour(uicommoncell::ConfigColour(exp >= need ? CC_Meet_Color : CC_NotMeet_Color));
        }
        silver->SetActive(bLevelRow);
    }
    if (stage::SceneNode* levelUp = W("Button_LevelUp")) {
        EnableButton(levelUp, R != nullptr && hero.IsCanLevelUpSkill(R->GetSkillID(), false, false));
        levelUp->SetActive(bLevelRow);
    }
    if (stage::SceneNode* tuPo = W("Button_TuPo")) {
        tuPo->SetActive(bNeedTuPo);
        // While the step is already running the button stays visible if the level calls for it,
        // but cannot be pressed again.
        EnableButton(tuPo, !bTuPoing);
    }
    ShowNode(W("Label_MaterialName"), false);
    ShowNode(W("Label_MaterialCount"), false);
    ShowNode(W("Button_TuPoSpeed"), false);
    ShowNode(W("Button_SkillStarLvUp"), false);
    RefreshUseAndSecret(hero, R, secret, bReset);
}

// The closing part shared by table and custom skills. It takes the secret its caller already
// gathered, so both the texts above and the widgets here rest on the same lookup.
void HeroDetailSkillPage::RefreshUseAndSecret(CHero& hero, const CCharSkill* R, const FittedSecret& secret,
                                              bool bReset) {
    HeroData& state = HeroData::GetInstance();
    const std::int64_t S = state.m_nCurSelSkillID;
    const std::int32_t T = state.m_eCurSelSkillType;
    // Never true for eType_JueJi, so for that type both the use and the cancel button stay hidden.
    // For the other types exactly one of the two shows.
    const bool bInUse = T != eType_JueJi && R != nullptr && hero.IsSelSkill(R->GetSkillID());
    if (stage::SceneNode* use = W("Button_UseSkill")) {
        use->SetActive(T != eType_JueJi && !bInUse);
        // An empty slot of the shown type also counts as holding another skill.
        EnableButton(use, R != nullptr && hero.GetSelSkill(state.GetSelType()) != S);
    }
    ShowNode(W("Button_CanCleUseSkill"), bInUse);
    ShowNode(W("Button_DeleteSkill"), T != eType_JueJi);

    const CSecretActiveInfo* info = secret.info;
    // Tests the role's record and not the skill's secret id: a skill may name a secret for which
    // no record was found, and then it counts as having none.
    const bool bHasSecret = info != nullptr && info->GetSecretID() > 0;
    if (stage::SceneNode* secretCell = W("UseSkill_Secret")) {
        secretCell->SetActive(T != eType_JueJi && bHasSecret);
        // The cell is filled just when it is shown.
        if (T != eType_JueJi && bHasSecret) FillSecretCell(*secretCell, info);
    }
    // Shows when a skill is selected, it is not of eType_JueJi and no secret is fitted, so this
    // button and the secret cell are never visible together.
    ShowNode(W("Button_AddSecret"), !(T == eType_JueJi || S < 1) && !bHasSecret);
    if (stage::TextLabel* eff = LabelOf(W("Label_SecretEff"))) {
        eff->SetText(secret.nID > 0 && secret.row ? secret.row->m_strName : std::string());
        eff->SetColour(herocell::QualityColour(secret.nQuality));
    }
    // Reads the level from the record itself, not from secret.nLevel, which is 0 for an inactive
    // record. Level 0 or no record leaves the label empty.
    SetLabel(W("Label_SecretLevel"), info != nullptr && info->GetLevel() >= 1
                                         ? stage::Format("({0}{1})", info->GetLevel(), PageText(eEnumType_steps))
                                         : std::string());
    RefreshSkillPro(R, &hero);
    // Comes after RefreshSkillPro, which shows or hides the property lines and lays the table out
    // again; the scroll start should be taken from that final layout.
    if (bReset)
        if (stage::SceneNode* table = W("Table_SkillDetail")) UICommon::SetScrollViewInitPos(table, true);
}

// ---- the custom skill's detail

void HeroDetailSkillPage::RefreshSelSkill_Custom(CHero& hero, bool bReset) {
    HeroData& state = HeroData::GetInstance();
    const std::int64_t S = state.m_nCurSelSkillID;
    const std::int32_t T = state.m_eCurSelSkillType;
    const CCharSkill* R = S >= 1 ? hero.GetSkillByID(S) : nullptr;
    // The record is looked up just for a learned skill flagged as custom, so a K that is set also
    // proves that R is set. After the test below, R is used without further checks.
    const CCustomSkill* K = R != nullptr && R->bCustomSkill ? GameCustomSkillMgr::GetInstance().GetCustomSkill(S) : nullptr;
    if (K == nullptr) return ClearSelSkillInfo();
    const std::int32_t L = R->GetSkillLv();
    const FittedSecret secret = FittedSecret::Of(R);
    // The table row of the skill whose icon this one uses. It lends the action texts, a
    // description and the origin for the level-cap text; with no icon or no row these stay empty
    // or take their general form.
    const std::shared_ptr<const CSkillPair> M = K->nSkillIcon >= 1 ? hero_rows::SkillRow(K->nSkillIcon) : nullptr;

    if (stage::TextLabel* name = LabelOf(W("Label_SkillName"))) {
        // The player's own name shows literally: its brackets are no markup.
        name->SetText(stage::Markup::Escape(K->strSkillName.Value()));
        name->SetColour(herocell::QualityColour(K->nQuality));
    }
    if (stage::SceneNode* level = W("Label_SkillLevel")) {
        const std::string text = CSkillTable::GetSkillLevelString(L, T == eType_JueJi);
        SetLabel(level, text);
        level->SetActive(!text.empty());
    }
    SetLabel(W("Label_SkillActStar"), M ? LogicCommon::GetSkillActStartString(M.get()) : std::string());
    SetLabel(W("Label_SkillActEnd"), M ? LogicCommon::GetSkillActEndString(M.get()) : std::string());
    std::string desc;
    // Joins the parts with line breaks and skips empty ones, so no blank line appears: an empty
    // text, then "A", then "B" becomes "A", a break, "B". The order of the calls below is the
    // order on screen.
    auto part = [&desc](const std::string& text) {
        if (text.empty()) return;
        if (!desc.empty()) desc += "\n";
        desc += text;
    };
    if (K->nSkillType == eType_WaiGong)
        part(SkillLogicCommon::GetSkillSpeProInfo_Custom(K, L, true, secret.nID, secret.nLevel));
    if (const auto& heroes = CHeroTable::Instance()) part(heroes->GetHeroSpeSkillInfo_Custom(&K->mapSpeHeroPro, true));
    part(GameHeroMgr::GetSkillKeZhiInfo(false, K->lOnlyID, false, true, true, true, true));
    // The borrowed description comes last, and just for types other than eType_WaiGong, whose text
    // opened with its own property part instead.
    if (K->nSkillType != eType_WaiGong && M) part(M->strDesc());
    SetLabel(W("Label_SkillDesc"), desc);
    // The strengthen and counter text stands in the description already.
    if (stage::SceneNode* keZhi = W("Label_SkillKeZhi")) {
        SetLabel(keZhi, std::string());
        keZhi->SetActive(false);
    }

    const bool bTuPoing = hero.IsTuPo(S);
    // The same rule as for table skills, without the null test: the skill is known to be learned
    // here.
    const bool bNeedTuPo = L >= 10 && L <= 99 && L % 10 == 0;
    const bool bAtCap = L >= R->GetSkillMaxLv();
    if (stage::SceneNode* maxLevel = W("Label_MaxLevel")) {
        maxLevel->SetActive(bAtCap);
        SetLabel(maxLevel, R->GetSkillMaxLv() <= 99 && M
                               ? LogicCommon::TableFormat(eEnumType_MaxLevelSect, M->m_strFrom)
                               : PageText(eEnumType_MaxLevel));
    }
    CMainRole* role = PageRole();
    if (stage::SceneNode* silver = W("Label_SkillSilver")) {
        std::int32_t nInnerSecret = 0, nInnerLv = 0;
        if (role != nullptr) role->GetSelSecretActiveInfo(&hero, eSel_XinFa, nInnerSecret, nInnerLv);
        const std::int32_t need = GameHeroMgr::GetLevelUpNeedExpEx_Custom(&hero, L, K, nInnerSecret, nInnerLv);
        const std::int64_t exp = role != nullptr ? role->GetLiLianExp() : 0;
        if (stage::TextLabel* label = LabelOf(silver)) {
            label->SetText(stage::Format("{0}/{1}", need, exp));
            label->SetColour(uicommoncell::ConfigColour(exp >= need ? CC_Meet_Color : CC_NotMeet_Color));
        }
        silver->SetActive(!bAtCap && !bNeedTuPo && !bTuPoing);
    }
    if (stage::SceneNode* levelUp = W("Button_LevelUp")) {
        EnableButton(levelUp, hero.IsCanLevelUpSkill(R->GetSkillID(), false, false));
        levelUp->SetActive(T != eType_JueJi && !bAtCap && !bNeedTuPo && !bTuPoing);
    }
    if (stage::SceneNode* tuPo = W("Button_TuPo")) {
        tuPo->SetActive(bNeedTuPo);
        // The same split as for table skills: the level decides whether the button shows, a
        // running step whether it can be pressed.
        EnableButton(tuPo, !bTuPoing);
        if (bNeedTuPo) {
            const auto& tuPoTable = CSkillTuPoTable::Instance();
            const auto tuPoRow = tuPoTable ? tuPoTable->GetSkillTuPoPair(R->GetSkillBigLv()) : nullptr;
            std::int32_t nItemID = 0, nCount = 0;
            if (tuPoRow) tuPoRow->GetNeedMaterialByQuality(K->nQuality, nItemID, nCount);
            const auto item = uicommoncell::ItemRow(nItemID);
            SetLabel(W("Label_MaterialName"), item ? item->GetItemName() : std::string());
            const std::int32_t held = role != nullptr ? role->GetItemCount(nItemID) : 0;
            if (stage::TextLabel* count = LabelOf(W("Label_MaterialCount"))) {
                count->SetText(stage::Format("{0}/{1}", held, nCount));
                count->SetColour(uicommoncell::ConfigColour(held >= nCount ? CC_Meet_Color : CC_NotMeet_Color));
            }
        }
    }
    ShowNode(W("Label_MaterialName"), false);
    ShowNode(W("Label_MaterialCount"), false);
    ShowNode(W("Button_TuPoSpeed"), false);
    ShowNode(W("Button_SkillStarLvUp"), false);
    RefreshUseAndSecret(hero, R, secret, bReset);
}

// The state for no selection or a skill whose data cannot be found. Texts are emptied as well as
// hidden where needed, so that a label shown again later does not flash the previous skill's
// values.
void HeroDetailSkillPage::ClearSelSkillInfo() {
    for (const char* name : {"Label_SkillName", "Label_SkillActStar", "Label_SkillActEnd", "Label_SkillDesc",
                             "Label_SkillKeZhi", "Label_SecretEff", "Label_SecretLevel"})
        SetLabel(W(name), std::string());
    for (const char* name : {"Label_SkillLevel", "Label_SkillSilver"}) {
        SetLabel(W(name), std::string());
        ShowNode(W(name), false);
    }
    for (const char* name : {"Label_MaxLevel", "Button_LevelUp", "Button_TuPo", "Button_UseSkill", "Button_TuPoSpeed",
                             "Button_CanCleUseSkill", "Button_DeleteSkill", "Button_SkillStarLvUp", "Button_AddSecret"})
        ShowNode(W(name), false);
    for (std::int32_t i = 0; i < kProLines; ++i)
        if (stage::TextLabel* label = GetCurSkillProByIndex(i)) ShowNode(label->Node(), false);
    // Null empties the cell's contents through its controller; its visibility is left as it was.
    if (stage::SceneNode* secretCell = W("UseSkill_Secret")) FillSecretCell(*secretCell, nullptr);
}

// ---- property lines

stage::TextLabel* HeroDetailSkillPage::GetCurSkillProByIndex(std::int32_t nIndex) const {
    static const char* const names[kProLines] = {"Label_CurProperty1", "Label_CurProperty2", "Label_CurProperty3",
                                                 "Label_CurProperty4"};
    // Returning null outside the range is part of the contract: DrawProLines also asks for the
    // index one past the last label and counts on getting nothing.
    if (nIndex < 0 || nIndex >= kProLines) return nullptr;
    return LabelOf(W(names[nIndex]));
}

// Chooses the source of the properties. Both branches end in DrawProLines, which no longer needs
// to know which kind of skill it draws.
void HeroDetailSkillPage::RefreshSkillPro(const CCharSkill* pSkill, CHero* pHero) {
    if (pSkill == nullptr || pHero == nullptr) return;
    if (pSkill->bCustomSkill) return RefreshSkillPro_Custom(*pSkill, *pHero);
    RefreshSkillPro_Normal(*pSkill, *pHero);
}

// Takes the inputs from the table row; without a row the lines are not touched.
void HeroDetailSkillPage::RefreshSkillPro_Normal(const CCharSkill& skill, CHero& hero) {
    const std::shared_ptr<const CSkillPair> P = hero_rows::SkillRow(skill.GetSkillID());
    if (!P) return;
    DrawProLines(skill, hero, P->m_nID, P->m_lstAddPro, P->m_nQuality, P->m_fChengZhangMod);
}

// Takes the same inputs from the player's record, with lOnlyID standing where a table skill passes
// its row id.
void HeroDetailSkillPage::RefreshSkillPro_Custom(const CCharSkill& skill, CHero& hero) {
    const CCustomSkill* K = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill.GetSkillID());
    if (K == nullptr) return;
    DrawProLines(skill, hero, K->lOnlyID, K->lstAddPro, K->nQuality, K->fChengZhangMod);
}

// Draws each property with a positive value on the next free line and hides the rest. The caller
// supplies base values, quality and growth factor; star and level come from the skill itself.
void HeroDetailSkillPage::DrawProLines(const CCharSkill& skill, CHero& hero, std::int64_t nID,
                                       const std::vector<CSkillProInfo>& lstAddPro, std::int32_t nQuality,
                                       float fChengZhangMod) {
    // Both bonus sets may be missing. The first goes into the value calculation as a pointer that
    // can be null, the second is shown apart from the value.
    const std::unique_ptr<CHero::AttrMap> tricks = hero.GetAddTrickProInfo(nID, false, false);
    const std::optional<CHero::AttrMap> spe = hero.GetSpeAttrProInfo(nID, false, false);
    std::int32_t n = 0;
    for (const CSkillProInfo& pro : lstAddPro) {
        // A fifth line is counted but has no label.
        if (n > kProLines) break;
        // Tested twice: a base value of 0 or less is skipped before any calculation, and the
        // computed value is tested again below. Neither case uses up a line, so base values 10, 0
        // and 5 fill the first two lines, given positive results.
        if (pro.m_nProValue <= 0) continue;
        const std::int32_t V = LogicCommon::GetExtraAddPro(&skill, pro.m_nProIndex, pro.m_nProValue, 0, tricks.get(),
                                                           nullptr, nQuality, fChengZhangMod, skill.GetSkillStar());
        if (V <= 0) continue;
        if (stage::TextLabel* label = GetCurSkillProByIndex(n)) {
            const std::string name = PageText(eEnumType_PropertyName + pro.m_nProIndex);
            // A positive special bonus is not added to the main value but follows it in brackets
            // with its own colour: value 120 and bonus 15 read as +120(+15). A bonus of 0 or less
            // is left out.
            const std::int32_t* special = spe ? spe->Find(pro.m_nProIndex) : nullptr;
            label->SetText(special != nullptr && *special > 0
                               ? stage::Format("[330E0E]{0} +{1}[-][009900](+{2})[-]", name, V, *special)
                               : stage::Format("[330E0E]{0} +{1}[-]", name, V));
            ShowNode(label->Node(), true);
        }
        ++n;
    }
    for (std::int32_t i = n; i <= kProLines; ++i)
        if (stage::TextLabel* label = GetCurSkillProByIndex(i)) ShowNode(label->Node(), false);
    // Laid out again after lines were shown or hidden, so that the table reflects the lines now
    // visible.
    if (stage::SceneNode* table = W("Table_SkillDetail"))
        if (auto* layout = table->GetComponent<stage::TableLayout>()) layout->Reposition();
}

void HeroDetailSkillPage::SetCurShowType(std::int32_t eSkillType) { HeroData::GetInstance().ShowSkillType(eSkillType); }

// ---- effects

void HeroDetailSkillPage::PlaySkillLvUpEffect(std::int64_t nSkillID) {
    // Plays just for the skill still selected; if the player has moved on to another one, the
    // effect is dropped.
    if (nSkillID <= 0 || nSkillID != HeroData::GetInstance().m_nCurSelSkillID) return;
    for (const stage::NodeRef& ref : m_screen.SkillCells()) {
        stage::SceneNode* cell = ref.Get();
        auto* ctrl = cell != nullptr ? cell->GetComponent<HeroDetailSkillInfoCtrl>() : nullptr;
        // Cells are matched by the skill their controller holds, and the first match ends the
        // search. A skill with no cell in the pool plays nothing.
        if (ctrl == nullptr || ctrl->GetSkillID() != nSkillID) continue;
        ShowSkillLvUpEff(true, ctrl->GetIconPos());
        return;
    }
}

namespace {

void PlaceEffect(stage::SceneNode& effect, const stage::Vector3& worldPos) {
    // World position first, depth second: setting the world position also sets z, so the fixed
    // depth has to be written afterwards, on the local position read back from the node.
    effect.GetPlacement().SetWorldPosition(worldPos);
    stage::Vector3 p = effect.GetPlacement().LocalPosition();
    p.z = HeroDetailSkillPage::kEffectDepth;
    effect.GetPlacement().SetLocalPosition(p);
}

// The effect player stopped, then started again when bPlay.
void RestartEffect(stage::SceneNode& effect, bool bPlay) {
    auto* ctrl = effect.GetComponent<UIEffectCtrl>();
    if (ctrl == nullptr) return;
    // Stopping comes first even when the effect is to play, so one that is still running starts
    // over from the beginning.
    ctrl->SetEnabled(false);
    ctrl->EndEffect();
    if (bPlay) ctrl->SetEnabled(true);
}

}  // namespace

// One sprite serves all cells, so it is moved to the given place each time. With bShow false it is
// still moved, but just stopped.
void HeroDetailSkillPage::ShowSkillLvUpEff(bool bShow, const stage::Vector3& pos) {
    stage::SceneNode* sprite = W("Sprite_SkillLvEff");
    if (sprite == nullptr) return;
    PlaceEffect(*sprite, pos);
    RestartEffect(*sprite, bShow);
}

// The map leads from slot index to genius id. Each listed slot with an unlocked genius plays its
// effect; the other listed ones are stopped, and slots not in the map are left alone.
void HeroDetailSkillPage::PlayGeniusSkillEffect(const CHero& /*hero*/,
                                                const stage::OrderedMap<std::int32_t, std::int32_t>& lstGeniusIndex) {
    stage::SceneNode* root = W("GeniusSkillEff");
    stage::SceneNode* tmpl = W("Sprite_GeniusEff");
    if (root == nullptr || tmpl == nullptr) return;
    tmpl->SetActive(false);
    const std::vector<stage::NodeRef>& slots = m_screen.GeniusCells();
    std::vector<stage::NodeRef>& effects = m_screen.GeniusEffCells();
    HeroData& state = HeroData::GetInstance();
    std::vector<std::int32_t> others;
    for (const auto& [index, geniusID] : lstGeniusIndex) {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. An index out of range or a slot whose node is gone gives null and ends up
        // among the others.
        stage::SceneNode* slot =
            index >= 0 && static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)].Get()
                                                                         : nullptr;
        stage::SceneNode* effect = nullptr;
        if (slot != nullptr) {
            if (static_cast<std::size_t>(index) < effects.size()) {
                effect = effects[static_cast<std::size_t>(index)].Get();
            } else {
                // Effects are cloned the first time they are needed and kept in the screen's pool
                // for later calls.
                effect = stage::World::GetInstance().Instantiate(*tmpl, root);
                if (effect != nullptr) {
                    effect->SetName(stage::Format("{0}_{1}", tmpl->Name(), index));
                    effects.emplace_back(effect);
                }
            }
        }
        // An effect is set just when the slot was found, so testing the effect is enough for the
        // slot to be used below.
        if (effect != nullptr && geniusID >= 1 && !state.IsLockGenius(geniusID)) {
            PlaceEffect(*effect, slot->GetPlacement().WorldPosition());
            effect->SetActive(true);
            RestartEffect(*effect, true);
        } else {
            others.push_back(index);
        }
    }
    // These are switched off in a second pass. An index for which no effect was ever made has
    // nothing to stop and is skipped.
    for (std::int32_t index : others) {
        if (index < 0 || static_cast<std::size_t>(index) >= effects.size()) continue;
        if (stage::SceneNode* effect = effects[static_cast<std::size_t>(index)].Get()) {
            effect->SetActive(false);
            RestartEffect(*effect, false);
        }
    }
}

stage::SceneNode* HeroDetailSkillPage::GetStudySkill(std::int32_t nSkillID) {
    // Holds its own share of the hero, so the object stays alive through the refresh even if the
    // shared state were to change.
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    std::vector<stage::NodeRef>& cells = m_screen.SkillCells();
    if (nSkillID > 0 && hero) {
        // Rebuilds the list first, so the search runs over current cells, scrolled to the start.
        // The list covers just the shown type, so a skill of another type does not get a cell from
        // this refresh.
        RefreshSkillList(*hero, true);
        for (const stage::NodeRef& ref : cells) {
            stage::SceneNode* cell = ref.Get();
            auto* ctrl = cell != nullptr ? cell->GetComponent<HeroDetailSkillInfoCtrl>() : nullptr;
            if (ctrl != nullptr && static_cast<std::int32_t>(ctrl->GetSkillID()) == nSkillID) return cell;
        }
    }
    // With no id, no hero or no match the first cell stands in; an empty pool gives null, which
    // callers have to expect.
    return cells.empty() ? nullptr : cells.front().Get();
}

// ---- the widget handlers

void HeroDetailSkillPage::SelectSlot(std::int32_t eSel, std::int32_t eType) {
    // Selects the skill in a slot and turns the page to its type. An empty slot changes nothing,
    // so the previous selection stays.
    HeroData& state = HeroData::GetInstance();
    if (!state.m_pHero) return;
    const std::int64_t id = state.m_pHero->GetSelSkill(eSel);
    if (id <= 0) return;
    // Id and type are both written before the refresh, because it reads the two together.
    state.m_nCurSelSkillID = id;
    state.m_eCurSelSkillType = eType;
    m_screen.Refresh(true);
}

// Pressing shows the tip at the widget. Releasing passes eTips_Max and no widget, so one method
// covers both halves of the gesture.
void HeroDetailSkillPage::PressTip(stage::SceneNode* obj, bool bDown, std::int32_t eTips) {
    m_screen.ShowTips(bDown, bDown ? eTips : eTips_Max, bDown ? obj : nullptr);
}

// Checks run from the cheapest to the most specific: selection, hero level, quality, then table
// data. The first three failures explain themselves in a tip, missing data ends the click
// silently.
void HeroDetailSkillPage::Button_SkillStarLvUpOnButtonClick() {
    HeroData& state = HeroData::GetInstance();
    const std::int64_t S = state.m_nCurSelSkillID;
    if (S < 1) return PageTip(PageText(eEnumType_NoSelSkill));
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const CCharSkill* skill = hero ? hero->GetSkillByID(S) : nullptr;
    if (skill == nullptr) return;
    const std::int32_t nNeedLevel = CommonXML::Instance().m_nSkillStarLvUpLevel;
    if (hero->GetLevel() < nNeedLevel)
        return PageTip(LogicCommon::TableFormat(eEnumType_NoLvOpenSkillStarlvUp, nNeedLevel));
    const HeroSkillLook look = HeroSkillLook::Of(S);
    // Stays 0 for a custom skill, which has no table id of its own; its star row is then looked up
    // with quality and star alone to go by.
    std::int32_t nStarSkillID = 0;
    std::int32_t Q = 0;
    if (look.custom != nullptr) {
        Q = look.custom->nQuality;
    } else if (!look.IsCustom() && look.row) {
        Q = look.row->m_nQuality;
        nStarSkillID = static_cast<std::int32_t>(S);
    } else {
        // Reached when neither a record nor a row was found, for instance for a custom id whose
        // record is gone.
        return;
    }
    const auto& stars = CSkillLvUpTable::Instance();
    if (!stars) return;
    if (Q < stars->m_nMinQuality) return PageTip(PageText(eEnumType_SkillStarMinQuality));
    const std::int32_t nStar = skill->GetSkillStar();
    const auto row = stars->GetSkillLvUpByStar(nStarSkillID, Q, nStar);
    if (!row) return;
    // The top star follows the kind of row found: a row tied to a skill uses that skill's maximum,
    // a general one the maximum for the quality. With a maximum of 8, star 7 opens the upgrade
    // screen and star 8 the result view. A star above 11 counts as the top whatever the maximum.
    const std::int32_t M = row->m_nSkillID > 0 && nStarSkillID > 0 ? stars->GetMaxStarBySkillID(nStarSkillID)
                                                                    : stars->GetMaxStarByQuality(Q);
    LevelUpSkillStarLogic* screen = LevelUpSkillStarLogic::GetInstance();
    if (screen == nullptr) return;
    // At the top star only the result view opens, without its base panel.
    if (nStar > 11 || nStar >= M) screen->ShowLevelUpSkillSucc(true, hero->OnlyID(), S, false, true);
    else screen->SetVisible(true);
}

// A missing hero and an empty list of learnable skills end in the same tip, so the learning screen
// never opens from here with nothing to offer.
void HeroDetailSkillPage::Button_AllSkillOnButtonClick() {
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    if (!hero || GameHeroMgr::Instance().GetCanLearnSkill(hero).empty())
        return PageTip(PageText(eEnumType_NoCanLearnSkill));
    // The mode is set before the screen is made visible, so that it is in place when the screen
    // opens.
    LearnSkillData::GetInstance().CurSelSkillOpeType(LearnSkillData::eOpeType_LearnSkill);
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_LearnSkill, true);
}

// Maps a widget event to its action by name. False means the name is unknown here; true means it
// was handled, even if the action itself found nothing to do.
bool HeroDetailSkillPage::OnWidget(const std::string& strHandler, stage::SceneNode* obj, bool b) {
    HeroData& state = HeroData::GetInstance();
    using Handler = void (*)(HeroDetailSkillPage&, HeroData&, stage::SceneNode*, bool);
    // Built once and kept for the life of the program, longer than any page. The lambdas therefore
    // capture nothing, which also lets them convert to plain function pointers; page, state,
    // widget and press flag come in as arguments on each call.
    static const std::unordered_map<std::string, Handler> handlers{
        {"CurStudySkillOnButtonClick",
         [](HeroDetailSkillPage& p, HeroData& s, stage::SceneNode*, bool) {
             if (s.m_pHero) p.SetCurShowType(eType_WaiGong);
         }},
        {"CurStudySkill1OnButtonClick",
         [](HeroDetailSkillPage& p, HeroData& s, stage::SceneNode*, bool) {
             if (s.m_pHero) p.SetCurShowType(eType_ShenFa);
         }},
        {"CurStudySkill2OnButtonClick",
         [](HeroDetailSkillPage& p, HeroData& s, stage::SceneNode*, bool) {
             if (s.m_pHero) p.SetCurShowType(eType_XinFa);
         }},
        {"UseSkill_Wai1OnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.SelectSlot(eSel_WaiGong, eType_WaiGong); }},
        {"UseSkill_Wai2OnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.SelectSlot(eSel_WaiGong1, eType_WaiGong); }},
        {"UseSkill_Wai3OnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.SelectSlot(eSel_WaiGong2, eType_WaiGong); }},
        {"UseSkill_JueOnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.SelectSlot(eSel_JueJi, eType_JueJi); }},
        {"UseSkill_QingOnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.SetCurShowType(eType_ShenFa); }},
        {"UseSkill_NeiOnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.SetCurShowType(eType_XinFa); }},
        {"UseSkill_SecretOnButtonClick",
         [](HeroDetailSkillPage&, HeroData&, stage::SceneNode*, bool) { ShowSecretGem(); }},
        {"Button_AddSecretOnButtonClick",
         [](HeroDetailSkillPage&, HeroData&, stage::SceneNode*, bool) { ShowSecretGem(); }},
        {"Button_LevelUpOnButtonClick",
         [](HeroDetailSkillPage&, HeroData& s, stage::SceneNode*, bool) { s.ReqLevelUpSkill(); }},
        {"Button_TuPoOnButtonClick",
         [](HeroDetailSkillPage&, HeroData&, stage::SceneNode*, bool) {
             if (TuPoLogic* screen = TuPoLogic::GetInstance()) screen->ShowTupo();
         }},
        {"Button_UseSkillOnButtonClick",
         [](HeroDetailSkillPage&, HeroData& s, stage::SceneNode*, bool) { s.SetHeroCurSkill(); }},
        {"Button_CanCleUseSkillOnButtonClick",
         [](HeroDetailSkillPage&, HeroData& s, stage::SceneNode*, bool) { s.CancelHeroCurSkill(); }},
        {"Button_DeleteSkillOnButtonClick",
         [](HeroDetailSkillPage&, HeroData&, stage::SceneNode*, bool) {
             if (DeleteSkillLogic* screen = DeleteSkillLogic::GetInstance()) screen->ShowDelSkill();
         }},
        {"Button_SkillStarLvUpOnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.Button_SkillStarLvUpOnButtonClick(); }},
        {"Button_AllSkillOnButtonClick",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode*, bool) { p.Button_AllSkillOnButtonClick(); }},
        {"Button_PeiYangOnButtonClick",
         [](HeroDetailSkillPage&, HeroData&, stage::SceneNode*, bool) {
             if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_HeroWuXing, true);
         }},
        {"Button_SkillHelpOnButtonClick",
         [](HeroDetailSkillPage&, HeroData&, stage::SceneNode*, bool) {
             const std::string body = PageText(eEnumType_SkillHelpDesc);
             // Without a help text no window opens, whatever the title may be.
             if (body.empty()) return;
             if (HelpLogic* help = HelpLogic::GetInstance()) help->ShowHelp(PageText(eEnumType_SkillHelpTitle), body);
         }},
        {"Label_SkillActStarOnButtonPress",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode* o, bool d) { p.PressTip(o, d, eTips_SkillActStart); }},
        {"Label_SkillActEndOnButtonPress",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode* o, bool d) { p.PressTip(o, d, eTips_SkillActEnd); }},
        {"btn_SkillSpeedOnButtonPress",
         [](HeroDetailSkillPage& p, HeroData&, stage::SceneNode* o, bool d) { p.PressTip(o, d, eTips_SkillSpeed); }},
    };
    const auto it = handlers.find(strHandler);
    if (it == handlers.end()) return false;
    it->second(*this, state, obj, b);
    return true;
}
