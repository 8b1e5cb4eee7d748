// The screen's frame: the bindings, showing, the frame timers, the page
// switches and the shared refresh, the tips, lock, delete and close. Each
// page of its own lives in HeroDetailLogic<Page>.cpp.

#include "Tervalo/Heroes/HeroDetailLogic.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailCustomPage.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailLogicParts.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/HeroDetailUpgradePage.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxButtons.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CQualityPair.h"
#include "TervaloUtil/Tables/CQualityTable.h"

namespace {

// The rows of the screen updater that redraw this screen and recompute its alerts.
constexpr std::size_t kDetailRedrawRow = 6;
// These two numbers index rows of UIUpdate, and InitLogic() hangs this screen's calls on them. A
// change here must match that table's order, or another screen's update would drive this one.
constexpr std::size_t kDetailAlertRow = 1;

// The node of a bound widget of the view by its name: the object itself or
// the node of its button, toggle, sprite, label or slider; null when the
// view lacks it.
stage::SceneNode* DetailWidgetNode(const HeroDetailUI& ui, std::string_view name) {
    // The lookup has two stages: the name finds the widget's entry, then Read() gives the bound
    // pointer, which is null when the view has nothing bound there.
    const ScreenView::Widget* w = ui.FindWidget(name);
    const void* p = w != nullptr ? ui.Read(*w) : nullptr;
    if (p == nullptr) return nullptr;
    // The pointer is untyped, so the kind alone decides the cast. Each case must name the exact
    // type stored for that kind; a new kind needs a case of its own, or its widgets give null and
    // stay unbound.
    switch (w->kind) {
        case WidgetKind::Object: return const_cast<stage::SceneNode*>(static_cast<const stage::SceneNode*>(p));
        case WidgetKind::Button: return static_cast<const stage::PushButton*>(p)->Node();
        case WidgetKind::Toggle: return static_cast<const stage::CheckToggle*>(p)->Node();
        case WidgetKind::Sprite: return static_cast<const stage::ImageSprite*>(p)->Node();
        case WidgetKind::Label: return static_cast<const stage::TextLabel*>(p)->Node();
        case WidgetKind::Slider: return static_cast<const stage::ValueSlider*>(p)->Node();
        default: return nullptr;
    }
}

// The button of each pending hero operation (eOpeHeroType 0 to 13); empty
// for an operation without one.
constexpr std::array<std::string_view, 14> kOpeButtons{{
    "Button_Delete", "Button_HeroUpgradeOK", "Button_Add", "Button_ResetAll", "Button_ChongJiXueWei", "Button_Finish",
    "Button_LevelUp", "Button_UseSkill", "", "", "Button_ResetGenius", "Button_Cover", "Button_CanCleUseSkill",
    "Button_SkillStarLvUp",
}};

}  // namespace

// The pages drawn by their own parts, on the shown screen.
namespace herodetail {
namespace {

// The drag-to-turn sprite turns the hero's photo model.
void GiveTouchMovePhoto(stage::SceneNode* sprite) {
    // Hands over the photo that HeroData holds at this moment, so it must run again after the
    // photo model changes; ShowHeroInfo() does so.
    if (TouchMove* drag = sprite != nullptr ? sprite->GetComponent<TouchMove>() : nullptr)
        drag->SetCurShowHeroPhoto(HeroData::GetInstance().HeroPhoto());
}

void ShowJingMaiPage() {
    if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current()) page->SetCurShowPage(0, false);
}
// The refresh of the skills, meridian, upgrade and custom-skill pages.
void RefreshPage(std::int32_t ePage, CHero& hero, bool bReset) {
    // Each page is looked up on every call and skipped when it is missing. Page types outside
    // these four fall through without effect, since Refresh() draws them itself.
    if (ePage == HeroDetailLogic::eShowType_Skill) {
        if (auto page = HeroDetailSkillPage::OfScreen()) page->RefreshSkill(hero, bReset);
    } else if (ePage == HeroDetailLogic::eShowType_JingMai) {
        if (HeroDetailJingMaiPage* meridians = HeroDetailJingMaiPage::Current()) meridians->RefreshJingMai(hero, bReset);
    } else if (ePage == HeroDetailLogic::eShowType_HeroUpgrade) {
        if (HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current()) upgrade->RefreshHeroUpgrade(hero, bReset);
    } else if (ePage == HeroDetailLogic::eShowType_Custom) {
        if (HeroDetailCustomPage* custom = HeroDetailCustomPage::Current()) custom->RefreshCustomSkill(&hero, bReset);
    }
}
// A widget event of those pages, by the handler's name; b is the press's
// down flag or the hold's begin flag.
void OnPageWidget(const std::string& strHandler, stage::SceneNode* obj, bool b) {
    // The pages are asked in turn and the first to answer true ends the search, so a handler name
    // must belong to one page only. The meridian and upgrade pages and the custom page get no down
    // or hold flag; only the skills page receives b.
    HeroDetailJingMaiPage* meridians = HeroDetailJingMaiPage::Current();
    if (meridians != nullptr && meridians->OnWidget(strHandler, obj)) return;
    HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current();
    if (upgrade != nullptr && upgrade->OnWidget(strHandler, obj)) return;
    HeroDetailCustomPage* custom = HeroDetailCustomPage::Current();
    if (custom != nullptr && custom->OnWidget(strHandler, obj)) return;
    // The skills page ignores the names it does not own.
    if (auto page = HeroDetailSkillPage::OfScreen()) page->OnWidget(strHandler, obj, b);
}

}  // namespace
}  // namespace herodetail

// ---- the binding

const std::vector<HeroDetailLogic::BindingRow>& HeroDetailLogic::BindingTable() {
    // One row per bound widget: its name, its kind and the handler name derived from both.
    // InitData() walks the rows once, and Dispatch() and the pages then choose by these strings.
    // Adding a widget means adding its name to a group of the right kind and handling it in
    // Dispatch() or in a page.
    struct Group {
        BindKind kind;
        std::vector<const char*> widgets;
    };
    // The kind sets which events arrive: B and T give clicks, BH gives clicks and holds, and P
    // gives only presses. B and T are wired alike and differ only in the suffix of the handler
    // name.
    static const std::vector<Group> groups{
        {BindKind::B, {"Button_CloseAll", "Button_Delete", "Button_Lock"}},
        {BindKind::T, {"Button_BaseInfo", "Button_Genius"}},
        {BindKind::B, {"Button_ResetGenius"}},
        {BindKind::T, {"Button_HeroDanYao"}},
        {BindKind::B, {"Button_Gengu", "Button_BiLi", "Button_JiMin", "Button_DingLi", "Button_YunQi"}},
        {BindKind::T, {"Button_BaseProperty", "Button_AddPoint"}},
        {BindKind::B, {"Button_ResetAll", "Button_Add"}},
        {BindKind::BH,
         {"Button_Add_Gengu", "Button_Sub_Gengu", "Button_Add_BiLi", "Button_Sub_BiLi", "Button_Add_DingLi",
          "Button_Sub_DingLi", "Button_Add_YunQi", "Button_Sub_YunQi", "Button_Add_JiMin", "Button_Sub_JiMin"}},
        {BindKind::P,
         {"btn_CurPointTips", "btn_Lv",        "btn_ExpTips", "btn_F1_BiLi",   "btn_F1_GenGu",  "btn_F1_YunQi",
          "btn_F1_JiMin",     "btn_F1_DingLi", "btn_add_hp",  "btn_add_attack", "btn_add_def",  "btn_add_hit",
          "btn_add_dodge",    "btn_add_DamDeepen", "btn_hp",  "btn_attack",    "btn_def",       "btn_hit",
          "btn_dodge",        "btn_crit",      "btn_CritDef", "btn_DamDeepen", "btn_DamCut",    "btn_FanJi",
          "btn_speed",        "btn_Knife",     "btn_Sword",   "btn_Gun",       "btn_Boxing",    "btn_NeiGong",
          "btn_QiGong"}},
        {BindKind::T,
         {"Button_HeroUpgrade", "Button_Quality1", "Button_Quality2", "Button_Quality3", "Button_Quality4",
          "Button_Quality5", "Button_Quality6"}},
        {BindKind::B, {"Button_HeroUpgradeOK", "HeroUpgradeInfo"}},
        {BindKind::T, {"Button_JingMai"}},
        {BindKind::B,
         {"Button_AllJingMain", "Button_Finish", "Button_ChongJiXueWei", "Button_NewJingMai", "Button_Cover",
          "Button_TuPoSpeed", "Sprite_HeroJingMainPicBg", "JingMaiCell", "XueWeiBtn"}},
        {BindKind::B,
         {"HeroEquip_Weapon", "HeroEquip_Armour", "HeroEquip_Necklace", "HeroEquip_Ring", "HeroEquip_Access",
          "HeroEquip_Shoe", "HeroEquip_Pet"}},
        {BindKind::T, {"Button_Skill"}},
        {BindKind::B,
         {"Button_AllSkill", "Button_LevelUp",   "Button_PeiYang",   "Button_UseSkill", "Button_CanCleUseSkill",
          "Button_DeleteSkill", "Button_TuPo",   "Button_SkillHelp", "Button_SkillStarLvUp", "Button_AddSecret",
          "UseSkill_Wai1",   "UseSkill_Wai2",    "UseSkill_Wai3",    "UseSkill_Qing",   "UseSkill_Nei",
          "UseSkill_Jue",    "UseSkill_Secret",  "CurStudySkill",    "CurStudySkill1",  "CurStudySkill2",
          "StudySkillInfo",  "GeniusSkillInfo"}},
        {BindKind::P, {"btn_SkillSpeed", "Label_SkillActStar", "Label_SkillActEnd"}},
        {BindKind::T, {"Button_CustomSkill"}},
        {BindKind::B, {"CustomSkill1", "CustomSkill2", "CustomSkill3", "CustomItem1", "CustomItem2", "Button_Custom"}},
    };
    // The two handlers whose names break the rule.
    static const std::unordered_map<std::string_view, const char*> exceptions{
        {"Button_Gengu", "Button_GenGuOnButtonClick"},
        {"btn_CurPointTips", "Onbtn_CurPointTipsPress"},
    };
    // The names are finished before any row points into them and are never changed afterwards.
    // Rows keep raw c_str() pointers, so a string added or moved later would leave them dangling.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Group& g : groups)
            for (const char* w : g.widgets) {
                // An exception replaces the whole name and takes no suffix, so Button_Gengu
                // becomes Button_GenGuOnButtonClick, with a capital G in the middle.
                const auto it = exceptions.find(w);
                if (it != exceptions.end()) {
                    out.emplace_back(it->second);
                    continue;
                }
                // For example, Button_Lock of kind B becomes Button_LockOnButtonClick,
                // Button_Skill of kind T becomes Button_SkillOnCheckBoxChecked and btn_Lv of kind
                // P becomes btn_LvOnButtonPress. BH takes the click suffix here; the hold name is
                // made in Dispatch().
                const char* suffix = g.kind == BindKind::T ? "OnCheckBoxChecked"
                                     : g.kind == BindKind::P ? "OnButtonPress"
                                                             : "OnButtonClick";
                out.push_back(std::string(w) + suffix);
            }
        return out;
    }();
    // Walks the groups in the same nested order as the names above, because the running index i is
    // the only link between a widget and its handler name. The rows are static, which lets the
    // closures in Bind() hold references to them.
    static const std::vector<BindingRow> rows = [] {
        std::vector<BindingRow> out;
        std::size_t i = 0;
        for (const Group& g : groups)
            for (const char* w : g.widgets) out.push_back({w, g.kind, names[i++].c_str()});
        return out;
    }();
    return rows;
}

// Looks the view up on each call, so it gives null before InitData() has attached it; the code
// here passes such a null on to helpers that accept it or tests it first.
stage::SceneNode* HeroDetailLogic::Widget(const std::string& name) const {
    const HeroDetailUI* ui = GetUI();
    return ui != nullptr ? DetailWidgetNode(*ui, name) : nullptr;
}

void HeroDetailLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The call receives whatever screen the updater passes, so the cast filters out null and other
    // types. A redraw asked for in this way never resets scroll positions or the model's angle,
    // because it passes false.
    UIUpdate::Instance().SetRedrawCall(kDetailRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroDetailLogic*>(logic)) screen->Refresh(false);
    });
    UIUpdate::Instance().SetAlertCall(kDetailAlertRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroDetailLogic*>(logic)) screen->CheckAlert();
    });
    // Unlike the two calls above, a failed cast is passed on as null on purpose: the cover watch
    // for the roster must run without this screen, and UpdateEarnings() tests for null itself.
    UIUpdate::Instance().SetEarningsCall([](Logic* logic, bool) {
        HeroDetailJingMaiPage::UpdateEarnings(dynamic_cast<HeroDetailLogic*>(logic));
    });
    InitData();
}

void HeroDetailLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    // The view has to be attached before the loop below, because Widget() finds nothing without
    // it.
    m_HeroDetailUI = stage::ComponentRef<HeroDetailUI>(HeroDetailUI::Attach(*root));
    if (GetUI() == nullptr) return;
    for (const BindingRow& row : BindingTable()) Bind(row, Widget(row.widget));
    // Starts hidden. The meridian page works out this button's alert only while the button is
    // active.
    herodetail::ShowDetailNode(Widget("Button_NewJingMai"), false);
}

// Each bound widget gets a press handler whatever its kind, so OnBtnPress() sees them all. Clicks
// and holds are added by kind. The closures keep a reference to the row, which is valid because
// the binding table is static.
void HeroDetailLogic::Bind(const BindingRow& row, stage::SceneNode* obj) {
    if (obj == nullptr) return;
    UIMessageManager& router = UIMessageManager::GetInstance();
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    if (row.kind != BindKind::P)
        router.AddClickNotify(obj, [this, &row](stage::SceneNode* o) { Dispatch(row, Event::Click, o, false); });
    router.AddPressNotify(obj, [this, &row](stage::SceneNode* o, bool bDown) {
        OnBtnPress(o, bDown);
        // Only kind P sends the press on; for the other kinds a press ends at OnBtnPress(), and
        // their action waits for the click or the hold.
        if (row.kind == BindKind::P) Dispatch(row, Event::Press, o, bDown);
    });
    if (row.kind == BindKind::BH)
        router.AddHoldNotify(obj, [this, &row](stage::SceneNode* o, bool bHold) { Dispatch(row, Event::Hold, o, bHold); });
}

// Routes one event in a fixed order: the clicks of the frame's own widgets, the add and subtract
// buttons, the tips, and last the pages. What no earlier step returns on reaches OnPageWidget()
// under its handler name.
void HeroDetailLogic::Dispatch(const BindingRow& row, Event ev, stage::SceneNode* obj, bool b) {
    const std::string_view widget = row.widget;
    // A hold has no entry in the table, so its name is built here: Button_Add_BiLi held gives
    // Button_Add_BiLiOnButtonHold. The name must be stored before the routing starts, since the
    // pages receive it at the end.
    m_strLastHandler = ev == Event::Hold ? std::string(widget) + "OnButtonHold" : std::string(row.handler);
    if (ev == Event::Click) {
        if (widget == "Button_CloseAll") return Button_CloseAllOnButtonClick(obj);
        if (widget == "Button_Delete") return TryDeleteHero();
        if (widget == "Button_Lock") return TryLockHero();
        if (widget == "Button_BaseInfo" || widget == "Button_BaseProperty") return SetCurShowType(eShowType_BaseProperty);
        if (widget == "Button_Genius") {
            // Cleared before the page is entered, so a hero whose list of genius ids is empty ends
            // with no selection; otherwise SetCurShowType() takes the first id.
            HeroData::GetInstance().m_nCurSelGeniusID = 0;
            return SetCurShowType(eShowType_Genius);
        }
        if (widget == "Button_HeroDanYao") return SetCurShowType(eShowType_DanYao);
        if (widget == "Button_Skill") return SetCurShowType(eShowType_Skill);
        // The pages with a level gate go through OnTab(); the tabs above call SetCurShowType()
        // directly because they have no condition.
        if (widget == "Button_AddPoint") return OnTab(eShowType_AddPoint);
        if (widget == "Button_HeroUpgrade") return OnTab(eShowType_HeroUpgrade);
        if (widget == "Button_JingMai") return OnTab(eShowType_JingMai);
        if (widget == "Button_CustomSkill") return OnTab(eShowType_Custom);
        if (widget == "Button_Add") return AddPoint();
        for (const herodetail::PillRow& p : herodetail::kPillRows)
            if (widget == p.button) return TryUseDanYao(p.type);
        for (const herodetail::EquipSlot& e : herodetail::kEquipSlots)
            if (widget == e.button) return ClickHeroEquipShow(e.part);
        if (widget == "HeroEquip_Pet") return ClickHeroEquipPet();
        if (widget == "Button_ResetAll") return ResetAllPoint();
        if (widget == "Button_ResetGenius") {
            HeroData::GetInstance().ResetGenius();
            return;
        }
        // Handlers whose body is empty: the widget only sounds when pressed.
        for (std::string_view quiet : {"HeroUpgradeInfo", "Button_TuPoSpeed", "Sprite_HeroJingMainPicBg", "JingMaiCell",
                                       "StudySkillInfo", "GeniusSkillInfo"})
            if (widget == quiet) return;
    }
    // The trailing underscore matters: Button_Add, Button_AddPoint and Button_AddSecret do not
    // match and keep their own routes.
    if (widget.starts_with("Button_Add_") || widget.starts_with("Button_Sub_")) {
        const bool bAdd = widget.starts_with("Button_Add_");
        // Both prefixes are 11 characters long, so cutting by the length of one serves the other:
        // Button_Sub_YunQi leaves YunQi.
        const std::string_view suffix = widget.substr(std::string_view("Button_Add_").size());
        for (const herodetail::PointButton& p : herodetail::kPointButtons) {
            if (p.suffix != suffix) continue;
            // A click changes a point once, while a hold passes its begin or end flag on, and
            // UpdateUI() repeats the change while the flags in HeroData are set. Keeping the two
            // apart stops a click from starting the repeat.
            if (ev == Event::Click) bAdd ? ClickAddPoint(p.type) : ClickSubPoint(p.type);
            else if (ev == Event::Hold) bAdd ? HoldAddPoint(p.type, b) : HoldSubPoint(p.type, b);
        }
        return;
    }
    if (ev == Event::Press) {
        // Pressing shows the tip at the widget and releasing hides it, which is why the type and
        // the anchor are both dropped when b is false. Press widgets without a tip type, such as
        // btn_SkillSpeed, give -1 and go on to the pages.
        if (const std::int32_t eTips = TipTypeOf(widget); eTips >= 0) {
            ShowTips(b, b ? eTips : eTips_Max, b ? obj : nullptr);
            // Kept as it stands: this tip also frees the shared request lock.
            if (widget == "btn_FanJi") LogicCommonNet::IsLock(false);
            return;
        }
    }
    // The widgets of the pages drawn elsewhere.
    herodetail::OnPageWidget(m_strLastHandler, obj, b);
}

// ---- showing and the frame

void HeroDetailLogic::SetVisible(bool bVisable) {
    // Follows the screen both ways, so it stands before the early return that only a hide takes.
    GameData::GetInstance().SetMainLight(bVisable);
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // The selected skill is settled before Refresh(), which draws from it; the tips are hidden so
    // that none is left from the last time the screen was open.
    HeroData::GetInstance().UpdateSelSkillID();
    ShowTips(false, eTips_Max, nullptr);
    Refresh(true);
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance(); money != nullptr && money->IsShow())
        money->SetVisible(false);
    CheckPos();
}

// Shifts the close button only where LogicCommon asks for a position check; otherwise the layout's
// own position stays.
void HeroDetailLogic::CheckPos() {
    LogicCommon& common = LogicCommon::Instance();
    if (!common.IsNeedCheckBtnPos()) return;
    if (stage::SceneNode* closeAll = Widget("Button_CloseAll")) common.UpdatePlatShowPosX(closeAll, false);
}

// Runs the frame's timers: repeated point changes while a button is held, the point effect, the
// release of a locked button, and the custom effect with the screen that follows it. They are
// independent of each other, except that adding and subtracting share one hold timer.
void HeroDetailLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!StaysInFrame()) return;
    HeroData& state = HeroData::GetInstance();
    if (state.m_bIsAddPoint) {
        m_fHoldTime += fDTime;
        if (m_fHoldTime >= m_fHoldTotalTime) {
            // The timer restarts from 0 instead of carrying the rest over, so a slow frame gives
            // one step and not several. With an interval of 0.2, a frame of 0.5 changes a single
            // point.
            m_fHoldTime = 0.0f;
            AddPointByType(m_eCurAttrType);
        }
    }
    if (state.m_bIsDecPoint) {
        m_fHoldTime += fDTime;
        if (m_fHoldTime >= m_fHoldTotalTime) {
            m_fHoldTime = 0.0f;
            SubPointByType(m_eCurAttrType);
        }
    }
    if (!m_lstAddPointEff.empty()) {
        m_fAddPointEffTime += fDTime;
        if (m_fAddPointEffTime >= m_fAddPointEffTotalTime) StartPlayAddPointEff();
    }
    // A lock that released itself without a reply leaves the operation's
    // button enabled again.
    if (m_nLockedOpe != eOpe_Max && !LogicCommonNet::IsLock()) RefeshBtn(m_nLockedOpe, false);
    // This timer runs on at all times, so once past its limit the block below is entered on each
    // frame until StartCustomEff() sets it back to 0. That makes a pending request to show the
    // custom screen take effect after the effect has ended.
    m_fCustomEffTime += fDTime;
    if (m_fCustomEffTime >= m_fCustomEffTotalTime) {
        herodetail::ShowDetailNode(Widget("Sprite_CustomEffBox"), false);
        if (NeedShowCustom()) {
            // When the screen does not exist the request is withdrawn, so it does not fire
            // unexpectedly once the screen is created.
            if (CustomSkillLogic* screen = CustomSkillLogic::GetInstance()) screen->ShowCustom();
            else NeedShowCustom(false);
        }
    }
}

// Restarting while an effect still runs replaces its remaining time with the new one; the times
// are not added up.
void HeroDetailLogic::StartCustomEff(float fLifeTime) {
    m_fCustomEffTime = 0.0f;
    m_fCustomEffTotalTime = fLifeTime;
    herodetail::ShowDetailNode(Widget("Sprite_CustomEffBox"), true);
}

// ---- the spine

void HeroDetailLogic::ShowHeroInfo(std::int64_t lOnlyID, bool bNew, bool bReset, bool /*bFirstReward*/) {
    HeroData& state = HeroData::GetInstance();
    // Cleared before anything is drawn, because Refresh() returns at once while this flag is set.
    state.m_bIsShowComDetail = false;
    state.m_bWineHouseHero = bNew;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lOnlyID, true);
    if (!hero) return;
    // Compared before the new id is stored, so the locks are cleared on a real change of hero and
    // kept when the same hero is opened again.
    if (lOnlyID != state.SelOnlyID()) state.ClearLock();
    state.SelOnlyID(lOnlyID);
    state.UpdateSelSkillID();
    // Showing runs a full Refresh(true) of its own, so the hero must already be selected by this
    // point.
    if (!IsShow()) SetVisible(true);
    if (bNew) {
        // Written directly instead of through SetCurShowType(), which would add a drawing of its
        // own; the Refresh() near the end draws the page once.
        state.m_eCurShowHeroDetalState = eShowType_BaseProperty;
        state.m_eCurShowHeroDetalType = eType_HeroDetail;
    } else {
        const CommonXML& xml = CommonXML::Instance();
        const std::int32_t nLevel = hero->GetLevel();
        // The page of the last hero is kept if the new hero may see it. With a meridian level of
        // 20, going from a level 25 hero to a level 12 one falls back to the base page. Gated
        // pages for which the hero is high enough stay as they are.
        switch (state.m_eCurShowHeroDetalState) {
            case eShowType_JingMai:
                if (nLevel < xml.m_nJingMaiOpenLevel) SetCurShowType(eShowType_BaseProperty);
                break;
            case eShowType_HeroUpgrade:
                if (nLevel < xml.m_nHeroUpgradeopenlv) SetCurShowType(eShowType_BaseProperty);
                break;
            case eShowType_Skill: state.ShowSkillType(eType_WaiGong); break;
            case eShowType_Genius: SetCurShowType(eShowType_Genius); break;
            case eShowType_AddPoint:
                if (nLevel < xml.m_nAddPointOpenLevel) SetCurShowType(eShowType_BaseProperty);
                break;
            case eShowType_Custom:
                // With materials laid out for a custom skill, the tip is shown and the method
                // ends, so neither the redraw nor the photo model below is reached.
                if (state.GetCustomMatCount() > 0) {
                    herodetail::DetailTip(herodetail::DetailText(eEnumType_NoCanChangeWin));
                    return;
                }
                // Both conditions must hold for the page to stay open, the same pair that OnTab()
                // tests.
                if (nLevel < xml.m_nOpenCustomSkillLv || hero->GetWuXing() < xml.m_fOpenCustomWuXing)
                    SetCurShowType(eShowType_BaseProperty);
                break;
            default: break;
        }
    }
    Refresh(bReset);
    // The photo is set up before the angle is reset and before the drag sprite receives it, since
    // both of those steps work on the current photo.
    state.ShowHeroPhotoModel(Widget("Sprite_HeroPicBg"), Widget("Sprite_HeroEff"));
    state.ResetPhotoModelAngle();
    if (stage::SceneNode* touch = Widget("Sprite_TouchMove")) herodetail::GiveTouchMovePhoto(touch);
}

// Prepares the data the page needs, then stores the page, then draws. This is the inner step
// without a gate: callers check the level themselves, through OnTab() or ShowHeroInfo().
void HeroDetailLogic::SetCurShowType(std::int32_t eType) {
    HeroData& state = HeroData::GetInstance();
    // Comes before the switch, so it applies to any change of page, and also when the current page
    // is entered again.
    state.ResetCustomSkill();
    switch (eType) {
        case eShowType_Skill:
            state.m_eCurSelSkillType = eType_WaiGong;
            state.UpdateSelSkillID();
            // An id of 0 means that the first type offers nothing to select. Types 2, 3 and 4 are
            // then tried in that order and the first with a skill wins: with skills of types 3 and
            // 4 only, type 3 is chosen. If none has one, the first type stays selected.
            if (state.m_nCurSelSkillID == 0) {
                for (std::int32_t type : {2, 3, 4}) {
                    if (static_cast<std::int32_t>(state.CheckSelSkillID(type)) < 1) continue;
                    state.m_eCurSelSkillType = type;
                    state.UpdateSelSkillID();
                    break;
                }
            }
            break;
        case eShowType_JingMai:
            // The shown meridian and acupoint are settled before the drawing, because the
            // Refresh() below passes false for this page and so does not settle them again.
            state.UpdateCurJingMaiInfo();
            herodetail::ShowJingMaiPage();
            break;
        case eShowType_AddPoint: state.ResetAddPoint(); break;
        case eShowType_Genius:
            if (const std::shared_ptr<CHero> hero = state.m_pHero) {
                const std::vector<std::int32_t> ids = hero->GetHeroInfo().GetGeniusIDList();
                // An empty list leaves the selection as it was; the tab's click has already set it
                // to 0 for that case.
                if (!ids.empty()) state.m_nCurSelGeniusID = ids.front();
            }
            break;
        default: break;
    }
    // Must be stored before Refresh(), which chooses both the visible panels and the page to draw
    // from this value.
    state.m_eCurShowHeroDetalState = eType;
    // Only the skill and upgrade pages are drawn with a reset; on the others the Refresh() call
    // keeps what bReset would set back.
    Refresh(eType == eShowType_Skill || eType == eShowType_HeroUpgrade);
}

// Enters a gated page or explains why it stays closed. When the gate holds, the case returns
// straight from the switch, so the code after it runs only on a refusal.
void HeroDetailLogic::OnTab(std::int32_t ePage) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const CommonXML& xml = CommonXML::Instance();
    // Without a hero the level counts as 0. The first three pages still give their tip then, while
    // the custom page returns without one.
    const std::int32_t nLevel = hero ? hero->GetLevel() : 0;
    std::string tip;
    switch (ePage) {
        case eShowType_AddPoint:
            if (hero && nLevel >= xml.m_nAddPointOpenLevel) return SetCurShowType(ePage);
            tip = LogicCommon::TableFormat(eEnumType_AddPointOpenLevel, xml.m_nAddPointOpenLevel);
            break;
        case eShowType_HeroUpgrade:
            if (hero && nLevel >= xml.m_nHeroUpgradeopenlv) return SetCurShowType(ePage);
            tip = LogicCommon::TableFormat(eEnumType_HeroUpgradeOpenLevel, xml.m_nHeroUpgradeopenlv);
            break;
        case eShowType_JingMai:
            if (hero && nLevel >= xml.m_nJingMaiOpenLevel) return SetCurShowType(ePage);
            tip = LogicCommon::TableFormat(eEnumType_JingMaiOpenLevel, xml.m_nJingMaiOpenLevel);
            break;
        case eShowType_Custom:
            if (!hero) return;
            // The level is tested first, so a hero who fails both conditions is told about the
            // level; the tip about the second condition appears only once the level is reached.
            if (nLevel < xml.m_nOpenCustomSkillLv) tip = LogicCommon::TableFormat(eEnumType_CustomOpenLevel, xml.m_nOpenCustomSkillLv);
            else if (hero->GetWuXing() >= xml.m_fOpenCustomWuXing) return SetCurShowType(ePage);
            else tip = LogicCommon::TableFormat(eEnumType_CustomOpenDesc, xml.m_fOpenCustomWuXing);
            break;
        default: return;
    }
    herodetail::DetailTip(tip);
    // Enters the current page again so that RefreshBtnShow() writes each tab's value from the
    // stored page, which takes the refused tab out of its checked state.
    SetCurShowType(state.m_eCurShowHeroDetalState);
}

// Draws the buttons and panels first and then only the page on show. Without a hero, or while
// m_bIsShowComDetail is set, nothing is touched and the old content stays.
void HeroDetailLogic::Refresh(bool bReset) {
    HeroData& state = HeroData::GetInstance();
    if (state.m_bIsShowComDetail) return;
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    RefreshBtnShow();
    switch (const std::int32_t page = state.m_eCurShowHeroDetalState) {
        case eShowType_BaseProperty:
            RefreshBaseProperty(*hero);
            if (bReset) state.ResetPhotoModelAngle();
            break;
        case eShowType_AddPoint: RefreshAddPoint(*hero); break;
        case eShowType_Genius: RefreshGenius(*hero); break;
        case eShowType_DanYao: RefreshDanYao(*hero); break;
        case eShowType_Skill:
        case eShowType_JingMai:
        case eShowType_HeroUpgrade:
        case eShowType_Custom: herodetail::RefreshPage(page, *hero, bReset); break;
        default: break;
    }
}

// Sets visibility, checked state, colour and alert of the tabs and panels from two values: T, the
// wine-house flag, and S, the page on show. Nothing is remembered between calls, so it can be
// repeated freely. The literals compared with S must keep matching the eShowType_ values.
void HeroDetailLogic::RefreshBtnShow() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero || GetUI() == nullptr) return;
    const bool T = state.m_bWineHouseHero;
    const std::int32_t S = state.m_eCurShowHeroDetalState;
    // A tab: shown (unless kept), its value, its colour and its red dot; the
    // answer is its value, false without the tab.
    auto tab = [this](const char* name, std::optional<bool> shown, bool value, eButtonColorType colour,
                      std::optional<bool> alert) {
        stage::SceneNode* node = Widget(name);
        if (node == nullptr) return false;
        // An empty optional leaves visibility alone, which is how the two base tabs stay visible
        // for a wine-house hero while the other tabs are hidden; an empty alert likewise leaves
        // the red dot as it was.
        if (shown) node->SetActive(*shown);
        if (auto* toggle = node->GetComponent<stage::CheckToggle>()) toggle->Set(value, false);
        UICommon::SetButtonColor(node, value, colour);
        if (alert) UICommon::ShowAlert(node, *alert);
        return value;
    };
    auto panel = [this](const char* name, bool shown) { herodetail::ShowDetailNode(Widget(name), shown); };
    const auto c0 = eType_SubPageBtn1;
    const auto c2 = eType_ToggleBtn;
    // The panel follows the tab's answer, so it cannot be open while its tab is unchecked. A view
    // without the tab gives false and hides the panel too.
    panel("HeroDetailSkill", tab("Button_Skill", !T, !T && S == 1, c0, hero->m_bHaveSkill));
    panel("HeroJingMai", tab("Button_JingMai", !T, !T && S == 2, c0, hero->m_bHaveJingMai));
    tab("Button_AddPoint", !T, !T && S == 3, c2, hero->m_bHaveAddPoint);
    panel("HeroAddPoint", S == 3 || S == 7);
    panel("HeroDetailFightingLv1", S == 3);
    panel("HeroJiBanInfo", tab("Button_Genius", !T, !T && S == 5, c2, std::nullopt));
    // Several panels are shared between pages. On page 5, for example, HeroJiBanInfo,
    // HeroModelInfo, HeroView and HeroBaseProperty are open together, while on page 1 only
    // HeroModelInfo of these four is.
    panel("HeroModelInfo", S == 0 || S == 5 || S == 1);
    panel("HeroView", S == 0 || S == 5);
    panel("HeroCustomSkill", S == 6);
    tab("Button_CustomSkill", !T, S == 6, c0, std::nullopt);
    panel("HeroBaseProperty", S == 0 || S == 5 || S == 4);
    // Stays checked on pages 0, 3 and 5, since the point and genius tabs lie beneath it. Its red
    // dot joins those of the base and point tabs, so a hint on either is visible from outside.
    tab("Button_BaseProperty", std::nullopt, T || S == 0 || S == 3 || S == 5, c0,
        hero->m_bHaveBaseProperty || hero->m_bHaveAddPoint);
    panel("HeroDetailInfo", tab("Button_BaseInfo", std::nullopt, T || S == 0, c2, hero->m_bHaveBaseProperty));
    panel("btn_BaseInfo", S == 0 || S == 3 || S == 5);
    panel("HeroUpgrade", tab("Button_HeroUpgrade", !T, !T && S == 4, c0, std::nullopt));
    panel("DanYaoLv1", tab("Button_HeroDanYao", !T, !T && S == 7, c0, state.IsHaveDanYaoItem()));
    panel("objFightLvBg", S == 3);
    if (stage::SceneNode* fighting = Widget("objFightingLV1")) {
        fighting->SetActive(S == 3 || S == 7);
        if (S == 3 || S == 7) {
            stage::Vector3 p = fighting->GetPlacement().LocalPosition();
            // Pages 3 and 7 share this node at different x positions. Only x is replaced; y and z
            // stay as the layout has them.
            p.x = S == 3 ? kFightingLV1XAddPoint : kFightingLV1XDanYao;
            fighting->GetPlacement().SetLocalPosition(p);
        }
    }
    if (stage::SceneNode* peiYang = Widget("Button_PeiYang")) {
        peiYang->SetActive(!T);
        if (!T) UICommon::ShowAlert(peiYang, hero->IsCanOpePeiYang());
    }
    herodetail::ShowDetailNode(Widget("Button_CloseAll"), T);
    UICommon::ShowAlert(Widget("Button_AllSkill"), false);
    // The answer is not used here; what counts afterwards are the three flags read in the next
    // lines, so the call has to stay ahead of them.
    hero->IsHaveLevelUpSkill();
    UICommon::ShowAlert(Widget("CurStudySkill"), hero->m_bWaiGongLvlUpSkill);
    UICommon::ShowAlert(Widget("CurStudySkill1"), hero->m_bShenFaLvlUpSkill);
    UICommon::ShowAlert(Widget("CurStudySkill2"), hero->m_bXinFaLvlUpSkill);
    CMainRole* role = herodetail::DetailRole();
    // Hidden for a wine-house hero and for the main hero. Without a role the main-hero test cannot
    // hold, so only the wine-house flag decides; TryDeleteHero() tests the hero itself again.
    herodetail::ShowDetailNode(Widget("Button_Delete"), !T && !(role != nullptr && role->IsMainHero(state.SelOnlyID())));
    herodetail::ShowDetailNode(Widget("HeroEquip_Pet"), role != nullptr && role->IsOpenPet() && (S == 0 || S == 5));
}

void HeroDetailLogic::ClearAll() {
    // The skill cells are hidden and kept for reuse, and the grid is then laid out again without
    // them.
    for (const stage::NodeRef& cell : m_lstSkillObj) herodetail::ShowDetailNode(cell.Get(), false);
    if (HeroDetailUI* ui = GetUI())
        if (stage::GridLayout* grid = ui->GetGrid_SkillObject()) grid->Reposition();
}

// ---- the pending operation's button

void HeroDetailLogic::RefeshBtn(std::int32_t eOpeType, bool bIsLock) {
    // Guards the index into the button table, so eOpe_Max or any other value outside 0 to 13 does
    // nothing. Operations 8 and 9 have an empty name and end two lines further down.
    if (eOpeType < 0 || eOpeType >= static_cast<std::int32_t>(kOpeButtons.size())) return;
    const std::string_view name = kOpeButtons[static_cast<std::size_t>(eOpeType)];
    if (name.empty()) return;
    stage::SceneNode* node = Widget(std::string(name));
    auto* button = node != nullptr ? node->GetComponent<stage::PushButton>() : nullptr;
    if (button == nullptr) return;
    button->SetEnabledState(!bIsLock);
    // Remembers one operation only. For example, locking operation 5 disables Button_Finish and
    // stores 5; UpdateUI() calls back with false once the shared lock is gone, which enables the
    // button and stores eOpe_Max, so that it happens once.
    m_nLockedOpe = bIsLock ? eOpeType : eOpe_Max;
}

void HeroDetailLogic::HideTuPoSpeed() { herodetail::ShowDetailNode(Widget("Button_TuPoSpeed"), false); }

// ---- lock, delete, close

void HeroDetailLogic::TryLockHero() {
    HeroData& state = HeroData::GetInstance();
    if (state.m_bIsShowComDetail) return;
    const std::shared_ptr<CHero> hero = state.m_pHero;
    // Only sends the request; no lock state is changed here. The main hero is left out.
    if (hero && !hero->IsMainHero()) HeroNet::Instance().ReqHeroLock(hero->OnlyID());
}

// Checks from the cheapest to the last: main hero, state, tournament, then the table rows needed
// for the question. Nothing is deleted here; a yes in the box leads to DeleteHeroCallBack(), which
// sends the request.
void HeroDetailLogic::TryDeleteHero() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero || hero->IsMainHero()) return;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    // A hero in any other state is refused with a box that has only a confirm button and no
    // callback.
    if (hero->State() != eHS_Normal) {
        if (box != nullptr)
            box->Show(herodetail::DetailText(eEnumType_WarmAlarm), herodetail::DetailText(eEnumType_NotNormalState), nullptr, eTypeConfirm);
        return;
    }
    if (TournData::Instance().HasThisHero(hero->OnlyID())) {
        herodetail::DetailTip(herodetail::DetailText(eEnumType_TournDelHero));
        return;
    }
    const auto& qualities = CQualityTable::Instance();
    const auto& heroes = CHeroTable::Instance();
    const auto quality = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    const auto row = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    // The question names the hero and the money paid for its quality, so without either row it is
    // not asked.
    if (!quality || !row || box == nullptr) return;
    box->Show(herodetail::DetailText(eEnumType_WarmAlarm),
              LogicCommon::TableFormat(eEnumType_DeleteHeroInfo, row->GetHeroName(), quality->m_nRemoveHeroMoney),
              [this](bool bPress) { DeleteHeroCallBack(bPress); }, eTypeYesNo);
}

void HeroDetailLogic::DeleteHeroCallBack(bool bPress) {
    if (!bPress) return;
    HeroData& state = HeroData::GetInstance();
    // Reads the hero again instead of keeping the one the question was about, because the
    // selection may have changed while the box was open. The main-hero test is repeated for the
    // same reason.
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (hero && !hero->IsMainHero()) HeroNet::Instance().ReqDeleteHero(hero->OnlyID());
}

// Removes the hero from the local data: its custom skills first, then its roster entry, then the
// money if asked for, and last the selection. A null hero is ignored.
void HeroDetailLogic::DeleteHero(const std::shared_ptr<CHero>& pHero, bool bIsLocal) {
    if (!pHero) return;
    // The id and quality are copied before the roster entry goes, so the steps after the deletion
    // do not depend on the hero object.
    const std::int64_t lOnlyID = pHero->OnlyID();
    const std::int32_t nQuality = pHero->GetQuality();
    // Custom skills are kept in a manager of their own, so they are removed one by one while the
    // hero's list is still at hand; ordinary skills need no such step. Empty entries are skipped.
    for (const auto& skill : pHero->GetHeroInfo().m_lstSkillID)
        if (skill && skill->bCustomSkill) GameCustomSkillMgr::GetInstance().DeleteCustomSkill(skill->GetSkillID());
    GameHeroMgr::Instance().DeleteHero(lOnlyID);
    // The money is added here only for a local deletion; otherwise the role's money is left
    // untouched.
    if (bIsLocal) {
        const auto& qualities = CQualityTable::Instance();
        const auto quality = qualities ? qualities->GetQualityPair(nQuality) : nullptr;
        if (!quality) return;
        if (CMainRole* role = herodetail::DetailRole()) role->SetMoney(quality->m_nRemoveHeroMoney, SKW_SETADD, true);
    }
    // With no main hero left there is nothing to fall back on, so the close path runs instead of a
    // redraw.
    if (!GameHeroMgr::Instance().GetMainHero()) {
        Button_CloseOnButtonClick(nullptr);
        return;
    }
    // An id of 0 drops the selection, so the screen no longer points at the deleted hero; the
    // updater is then asked for a redraw.
    HeroData::GetInstance().SelOnlyID(0);
    UIUpdate::Instance().NeedUpdateUI(true);
}

void HeroDetailLogic::Button_CloseAllOnButtonClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    HeroData& state = HeroData::GetInstance();
    // The first-reward flag is read before ClearWineHouse() runs, so the follow-up screen is
    // decided on the state the hero was shown with.
    if (state.m_bFirstRewardHero)
        if (Logic* first = Logic::FindLogicModule(eUI_FirstCh)) first->SetVisible(true);
    state.ClearWineHouse();
}

void HeroDetailLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    HeroData& state = HeroData::GetInstance();
    // Only a wine-house hero makes this button hide the screen; otherwise just the kind of view is
    // set back and the screen stays. The flags and the custom skill are reset in both cases.
    if (state.m_bWineHouseHero) SetVisible(false);
    else state.m_eCurShowHeroDetalType = eType_HeroDetail;
    state.m_bIsGrow = false;
    state.m_bIsSkill = false;
    state.ResetCustomSkill();
}

// ---- the tips

bool HeroDetailLogic::GetIsShowLeft(std::int32_t eType) {
    // Lists the types whose tip opens to the left of its widget; any other type opens to the
    // right. For example, 7 and 9 open left, while 8 opens right.
    return (eType >= 1 && eType <= 7) || eType == 9 || (eType >= 25 && eType <= 29) || eType == eTips_CurPoint ||
           eType == 49 || eType == 50;
}

// Fills and places the tip label when showing, then switches the panel. Hiding needs no text or
// anchor: callers pass eTips_Max and null, and the last branch closes the panel.
void HeroDetailLogic::ShowTips(bool bShow, std::int32_t eType, stage::SceneNode* obj) {
    m_bShowTips = bShow;
    HeroDetailUI* ui = GetUI();
    stage::SceneNode* panel = ui != nullptr ? ui->GetPanel_TipsObject() : nullptr;
    if (bShow && ui != nullptr) {
        // Types up to 50 map straight onto consecutive text rows from 624, so type 10 reads row
        // 634 and type 0 reads row 624. Type 51 lies outside that run and has its own entry; a
        // higher type has no text. Inserting a text row inside the run would shift the tips after
        // it.
        const std::string text = eType <= 50 ? herodetail::DetailText(624 + eType) : eType == 51 ? herodetail::DetailText(eEnumType_SkillCritMutTips) : std::string();
        stage::TextLabel* label = ui->GetLabel_TipsObject();
        if (text.empty()) {
            herodetail::ShowDetailNode(panel, false);
        } else if (label != nullptr) {
            label->SetText(text);
            stage::SceneNode* node = label->Node();
            // The label first takes the widget's world position; the offsets after it are local,
            // so the position is read back in local space before they are added.
            if (obj != nullptr) node->GetPlacement().SetWorldPosition(obj->GetPlacement().WorldPosition());
            stage::Vector3 p = node->GetPlacement().LocalPosition();
            const float width = static_cast<float>(label->Width());
            // To the right the label moves by 70. To the left it must also clear its own width, so
            // a label 200 wide moves by 250, or by 300 for the current-points tip. The text has to
            // be set beforehand, as the width is read from the label.
            if (!GetIsShowLeft(eType)) p.x += 70.0f;
            else p.x -= width + (eType == eTips_CurPoint ? 100.0f : 50.0f);
            const std::int32_t half = label->Height() / 2;
            // Raises the label by half its height in whole numbers: 45 gives 22. The child-skill
            // tip sits 30 lower than that.
            p.y += static_cast<float>(eType == eTips_ChildSkill ? half - 30 : half);
            p.z = 0.0f;
            node->GetPlacement().SetLocalPosition(p);
        }
    }
    if (panel == nullptr) return;
    // A tip needs both a real type and an anchor. If either is missing, the panel closes and the
    // flag set at the top is taken back, whatever bShow says.
    if (eType != eTips_Max && obj != nullptr) {
        panel->SetActive(bShow);
    } else {
        m_bShowTips = false;
        panel->SetActive(false);
    }
}

// The tip type of each tip widget's press handler.
std::int32_t HeroDetailLogic::TipTypeOf(std::string_view widget) {
    // Two widgets may share a type: btn_hp and btn_add_hp both give 10 and thus the same text. The
    // numbers feed the text row in ShowTips() and the side in GetIsShowLeft(), so a change here
    // affects both.
    static const std::unordered_map<std::string_view, std::int32_t> types{
        {"btn_Lv", 0},          {"btn_ExpTips", 8},     {"btn_add_hp", 10},     {"btn_hp", 10},
        {"btn_add_attack", 11}, {"btn_attack", 11},     {"btn_add_def", 12},    {"btn_def", 12},
        {"btn_add_hit", 13},    {"btn_hit", 13},        {"btn_add_dodge", 14},  {"btn_dodge", 14},
        {"btn_crit", 15},       {"btn_add_DamDeepen", 16}, {"btn_DamDeepen", 16}, {"btn_DamCut", 17},
        {"btn_Knife", 18},      {"btn_Sword", 19},      {"btn_Gun", 20},        {"btn_Boxing", 21},
        {"btn_QiGong", 23},     {"btn_NeiGong", 24},    {"btn_F1_BiLi", 25},    {"btn_F1_GenGu", 26},
        {"btn_F1_JiMin", 27},   {"btn_F1_DingLi", 28},  {"btn_F1_YunQi", 29},   {"btn_CurPointTips", eTips_CurPoint},
        {"btn_CritDef", 45},    {"btn_speed", 46},      {"btn_FanJi", 51},
    };
    const auto it = types.find(widget);
    // -1 marks a widget without a tip. It cannot be 0, because 0 is the type of btn_Lv.
    return it != types.end() ? it->second : -1;
}
