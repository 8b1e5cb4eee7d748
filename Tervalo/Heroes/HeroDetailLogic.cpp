#include "Tervalo/Heroes/HeroDetailLogic.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailCustomPage.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/HeroDetailUpgradePage.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemShowType.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxButtons.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Hero/AttrAdd.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Tables/CExp_HeroPair.h"
#include "TervaloUtil/Tables/CExp_HeroStarPair.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CGeniusPair.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CQualityPair.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "Utilites/Core/OutsideValue.h"

namespace {

// The rows of the screen updater that redraw this screen and recompute its alerts.
constexpr std::size_t kDetailRedrawRow = 6;
constexpr std::size_t kDetailAlertRow = 1;

std::string DetailText(std::int32_t nID) { return LogicCommon::TableString(nID); }

void SetDetailText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// A bar's share: count over limit in single precision, 0 when the limit is
// below 1.
float BarShare(std::int64_t nCount, std::int64_t nLimit) {
    return nLimit < 1 ? 0.0f : static_cast<float>(nCount) / static_cast<float>(nLimit);
}

// The movement-skill slot and the speed attributes of the action speed.
constexpr std::int32_t kSelShenFa = 5;
constexpr std::int32_t kSpeedAttr = 14;
constexpr std::int32_t kSpeedPerAttr = 25;

void DetailTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

void ShowDetailNode(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

// The node of a bound widget of the view by its name: the object itself or
// the node of its button, toggle, sprite, label or slider; null when the
// view lacks it.
stage::SceneNode* DetailWidgetNode(const HeroDetailUI& ui, std::string_view name) {
    const ScreenView::Widget* w = ui.FindWidget(name);
    const void* p = w != nullptr ? ui.Read(*w) : nullptr;
    if (p == nullptr) return nullptr;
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

CMainRole* DetailRole() {
    const std::shared_ptr<CMainRole>& role = GamePlayerMgr::GetInstance().GetMaster();
    return role.get();
}

// The attributes of the add and subtract buttons, by the widget's suffix.
struct PointButton {
    std::string_view suffix;
    enumFightingLV1 type;
    std::string_view effect;
    std::string_view label;
};
constexpr std::array<PointButton, 5> kPointButtons{{
    {"Gengu", eFightingLV1_GenGu, "Sprite_AddGenGuEff", "Label_F1_GenGu"},
    {"BiLi", eFightingLV1_BiLi, "Sprite_AddBiLiEff", "Label_F1_BiLi"},
    {"DingLi", eFightingLV1_DingLi, "Sprite_AddNeiLiEff", "Label_F1_DingLi"},
    {"YunQi", eFightingLV1_YunQi, "Sprite_AddQiYunEff", "Label_F1_YunQi"},
    {"JiMin", eFightingLV1_JiMing, "Sprite_AddShenFaEff", "Label_F1_JiMin"},
}};

void SetDetailEnabled(stage::SceneNode* node, bool bEnable) {
    auto* button = node != nullptr ? node->GetComponent<stage::PushButton>() : nullptr;
    if (button != nullptr) button->SetEnabledState(bEnable);
}

// The equipment slots in the order they are drawn.
struct EquipSlot {
    std::int32_t part;
    std::string_view button;
};
constexpr std::array<EquipSlot, 6> kEquipSlots{{
    {1, "HeroEquip_Armour"}, {0, "HeroEquip_Shoe"}, {3, "HeroEquip_Necklace"},
    {4, "HeroEquip_Ring"},   {2, "HeroEquip_Weapon"}, {5, "HeroEquip_Access"},
}};

// The pills page's widgets of each attribute.
struct PillRow {
    enumFightingLV1 type;
    std::string_view button, value, count, bar;
};
constexpr std::array<PillRow, 5> kPillRows{{
    {eFightingLV1_GenGu, "Button_Gengu", "Label_GenGu", "Label_GenGuCount", "Slider_GenGu"},
    {eFightingLV1_BiLi, "Button_BiLi", "Label_BiLi", "Label_BiliCount", "Slider_BiLi"},
    {eFightingLV1_DingLi, "Button_DingLi", "Label_DingLi", "Label_DingLiCount", "Slider_DingLi"},
    {eFightingLV1_YunQi, "Button_YunQi", "Label_YunQi", "Label_YunQiCount", "Slider_YunQi"},
    {eFightingLV1_JiMing, "Button_JiMin", "Label_JiMin", "Label_JiMinCount", "Slider_JiMin"},
}};

// The colour of a planned point's "+n".
constexpr std::int32_t kPlanColour = 20;

// The button of each pending hero operation (eOpeHeroType 0 to 13); empty
// for an operation without one.
constexpr std::array<std::string_view, 14> kOpeButtons{{
    "Button_Delete", "Button_HeroUpgradeOK", "Button_Add", "Button_ResetAll", "Button_ChongJiXueWei", "Button_Finish",
    "Button_LevelUp", "Button_UseSkill", "", "", "Button_ResetGenius", "Button_Cover", "Button_CanCleUseSkill",
    "Button_SkillStarLvUp",
}};

// The cells the screen shares with other screens, and the pages drawn by
// their own parts, on the shown screen.
namespace herodetail {

template <class T>
T& CellOf(stage::SceneNode& node) {
    T* cell = node.GetComponent<T>();
    return cell != nullptr ? *cell : *node.AddComponent<T>();
}

void UpdateGeniusCell(stage::SceneNode& cell, std::int32_t nID, std::int32_t nSlot) {
    CellOf<HeroDetailSkillInfoCtrl>(cell).UpdateGeniusData(nID, nSlot);
}
stage::SceneNode* GeniusLockButton(stage::SceneNode& cell) {
    return CellOf<HeroDetailSkillInfoCtrl>(cell).GetButton_LockObj();
}
void LockGeniusOnClick(stage::SceneNode& cell) { CellOf<HeroDetailSkillInfoCtrl>(cell).LockGeniusOnClick(&cell); }

// The drag-to-turn sprite turns the hero's photo model.
void GiveTouchMovePhoto(stage::SceneNode* sprite) {
    if (TouchMove* drag = sprite != nullptr ? sprite->GetComponent<TouchMove>() : nullptr)
        drag->SetCurShowHeroPhoto(HeroData::GetInstance().HeroPhoto());
}

void UpDateStar(stage::SceneNode* strip, const CHero& hero) {
    if (strip != nullptr) CellOf<HeroStarCtrl>(*strip).UpDateStar(hero);
}

bool IsHeadSelected(stage::SceneNode& cell) { return CellOf<HeroHeadInfoCtrl>(cell).IsSel(); }
void SetHeadSelPic(stage::SceneNode& cell, bool bShow) { CellOf<HeroHeadInfoCtrl>(cell).SetSelPicVisable(bShow); }
void HeadClicked(stage::SceneNode& cell) {
    HeroHeadInfoCtrl& head = CellOf<HeroHeadInfoCtrl>(cell);
    head.Button_HeroOnClick(head.GetHeroHeadInfoBtnObj());
}

void FillPetHead(stage::SceneNode& button, const CPetInfo* pet) {
    // The cell keeps its own copy: the hero's pet record is a value of the hero.
    CellOf<PetHeadInfoCtrl>(button).InitPetData(pet != nullptr ? std::make_shared<CPetInfo>(*pet) : nullptr);
}
void SetFromHeroShow(std::int64_t lHeroOnlyID) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->SetFromHeroShow(lHeroOnlyID);
}
void RefeashEquipShow(CHero& hero, std::int32_t ePart) {
    if (HeroEquipLogic* screen = HeroEquipLogic::GetInstance())
        screen->RefeashEquipShow(GameHeroMgr::Instance().FindHero(hero.OnlyID(), false), ePart, true, true);
}

void ShowJingMaiPage() {
    if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current()) page->SetCurShowPage(0, false);
}
// The refresh of the skills, meridian, upgrade and custom-skill pages.
void RefreshPage(std::int32_t ePage, CHero& hero, bool bReset) {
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
    HeroDetailJingMaiPage* meridians = HeroDetailJingMaiPage::Current();
    if (meridians != nullptr && meridians->OnWidget(strHandler, obj)) return;
    HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current();
    if (upgrade != nullptr && upgrade->OnWidget(strHandler, obj)) return;
    HeroDetailCustomPage* custom = HeroDetailCustomPage::Current();
    if (custom != nullptr && custom->OnWidget(strHandler, obj)) return;
    // The skills page ignores the names it does not own.
    if (auto page = HeroDetailSkillPage::OfScreen()) page->OnWidget(strHandler, obj, b);
}
// The upgrade page's answer to a tapped material: taken or not.
void OnUpgradeStar(bool bYes) {
    if (HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current()) upgrade->OnUpgradeStar(bYes);
}

}  // namespace herodetail

}  // namespace

// ---- the binding

const std::vector<HeroDetailLogic::BindingRow>& HeroDetailLogic::BindingTable() {
    struct Group {
        BindKind kind;
        std::vector<const char*> widgets;
    };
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
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Group& g : groups)
            for (const char* w : g.widgets) {
                const auto it = exceptions.find(w);
                if (it != exceptions.end()) {
                    out.emplace_back(it->second);
                    continue;
                }
                const char* suffix = g.kind == BindKind::T ? "OnCheckBoxChecked"
                                     : g.kind == BindKind::P ? "OnButtonPress"
                                                             : "OnButtonClick";
                out.push_back(std::string(w) + suffix);
            }
        return out;
    }();
    static const std::vector<BindingRow> rows = [] {
        std::vector<BindingRow> out;
        std::size_t i = 0;
        for (const Group& g : groups)
            for (const char* w : g.widgets) out.push_back({w, g.kind, names[i++].c_str()});
        return out;
    }();
    return rows;
}

stage::SceneNode* HeroDetailLogic::Widget(const std::string& name) const {
    const HeroDetailUI* ui = GetUI();
    return ui != nullptr ? DetailWidgetNode(*ui, name) : nullptr;
}

void HeroDetailLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    UIUpdate::Instance().SetRedrawCall(kDetailRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroDetailLogic*>(logic)) screen->Refresh(false);
    });
    UIUpdate::Instance().SetAlertCall(kDetailAlertRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroDetailLogic*>(logic)) screen->CheckAlert();
    });
    InitData();
}

void HeroDetailLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroDetailUI = stage::ComponentRef<HeroDetailUI>(HeroDetailUI::Attach(*root));
    if (GetUI() == nullptr) return;
    for (const BindingRow& row : BindingTable()) Bind(row, Widget(row.widget));
    ShowDetailNode(Widget("Button_NewJingMai"), false);
}

void HeroDetailLogic::Bind(const BindingRow& row, stage::SceneNode* obj) {
    if (obj == nullptr) return;
    UIMessageManager& router = UIMessageManager::GetInstance();
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    if (row.kind != BindKind::P)
        router.AddClickNotify(obj, [this, &row](stage::SceneNode* o) { Dispatch(row, Event::Click, o, false); });
    router.AddPressNotify(obj, [this, &row](stage::SceneNode* o, bool bDown) {
        OnBtnPress(o, bDown);
        if (row.kind == BindKind::P) Dispatch(row, Event::Press, o, bDown);
    });
    if (row.kind == BindKind::BH)
        router.AddHoldNotify(obj, [this, &row](stage::SceneNode* o, bool bHold) { Dispatch(row, Event::Hold, o, bHold); });
}

void HeroDetailLogic::Dispatch(const BindingRow& row, Event ev, stage::SceneNode* obj, bool b) {
    const std::string_view widget = row.widget;
    m_strLastHandler = ev == Event::Hold ? std::string(widget) + "OnButtonHold" : std::string(row.handler);
    if (ev == Event::Click) {
        if (widget == "Button_CloseAll") return Button_CloseAllOnButtonClick(obj);
        if (widget == "Button_Delete") return TryDeleteHero();
        if (widget == "Button_Lock") return TryLockHero();
        if (widget == "Button_BaseInfo" || widget == "Button_BaseProperty") return SetCurShowType(eShowType_BaseProperty);
        if (widget == "Button_Genius") {
            HeroData::GetInstance().m_nCurSelGeniusID = 0;
            return SetCurShowType(eShowType_Genius);
        }
        if (widget == "Button_HeroDanYao") return SetCurShowType(eShowType_DanYao);
        if (widget == "Button_Skill") return SetCurShowType(eShowType_Skill);
        if (widget == "Button_AddPoint") return OnTab(eShowType_AddPoint);
        if (widget == "Button_HeroUpgrade") return OnTab(eShowType_HeroUpgrade);
        if (widget == "Button_JingMai") return OnTab(eShowType_JingMai);
        if (widget == "Button_CustomSkill") return OnTab(eShowType_Custom);
        if (widget == "Button_Add") return AddPoint();
        for (const PillRow& p : kPillRows)
            if (widget == p.button) return TryUseDanYao(p.type);
        for (const EquipSlot& e : kEquipSlots)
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
    if (widget.starts_with("Button_Add_") || widget.starts_with("Button_Sub_")) {
        const bool bAdd = widget.starts_with("Button_Add_");
        const std::string_view suffix = widget.substr(std::string_view("Button_Add_").size());
        for (const PointButton& p : kPointButtons) {
            if (p.suffix != suffix) continue;
            if (ev == Event::Click) bAdd ? ClickAddPoint(p.type) : ClickSubPoint(p.type);
            else if (ev == Event::Hold) bAdd ? HoldAddPoint(p.type, b) : HoldSubPoint(p.type, b);
        }
        return;
    }
    if (ev == Event::Press) {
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
    GameData::GetInstance().SetMainLight(bVisable);
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    HeroData::GetInstance().UpdateSelSkillID();
    ShowTips(false, eTips_Max, nullptr);
    Refresh(true);
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance(); money != nullptr && money->IsShow())
        money->SetVisible(false);
    CheckPos();
}

void HeroDetailLogic::CheckPos() {
    LogicCommon& common = LogicCommon::Instance();
    if (!common.IsNeedCheckBtnPos()) return;
    if (stage::SceneNode* closeAll = Widget("Button_CloseAll")) common.UpdatePlatShowPosX(closeAll, false);
}

void HeroDetailLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!IsShow()) return;
    HeroData& state = HeroData::GetInstance();
    if (state.m_bIsAddPoint) {
        m_fHoldTime += fDTime;
        if (m_fHoldTime >= m_fHoldTotalTime) {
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
    m_fCustomEffTime += fDTime;
    if (m_fCustomEffTime >= m_fCustomEffTotalTime) {
        ShowDetailNode(Widget("Sprite_CustomEffBox"), false);
        if (NeedShowCustom()) {
            if (CustomSkillLogic* screen = CustomSkillLogic::GetInstance()) screen->ShowCustom();
            else NeedShowCustom(false);
        }
    }
}

void HeroDetailLogic::StartCustomEff(float fLifeTime) {
    m_fCustomEffTime = 0.0f;
    m_fCustomEffTotalTime = fLifeTime;
    ShowDetailNode(Widget("Sprite_CustomEffBox"), true);
}

// ---- the spine

void HeroDetailLogic::ShowHeroInfo(std::int64_t lOnlyID, bool bNew, bool bReset, bool /*bFirstReward*/) {
    HeroData& state = HeroData::GetInstance();
    state.m_bIsShowComDetail = false;
    state.m_bWineHouseHero = bNew;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lOnlyID, true);
    if (!hero) return;
    if (lOnlyID != state.SelOnlyID()) state.ClearLock();
    state.SelOnlyID(lOnlyID);
    state.UpdateSelSkillID();
    if (!IsShow()) SetVisible(true);
    if (bNew) {
        state.m_eCurShowHeroDetalState = eShowType_BaseProperty;
        state.m_eCurShowHeroDetalType = eType_HeroDetail;
    } else {
        const CommonXML& xml = CommonXML::Instance();
        const std::int32_t nLevel = hero->GetLevel();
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
                if (state.GetCustomMatCount() > 0) {
                    DetailTip(DetailText(eEnumType_NoCanChangeWin));
                    return;
                }
                if (nLevel < xml.m_nOpenCustomSkillLv || hero->GetWuXing() < xml.m_fOpenCustomWuXing)
                    SetCurShowType(eShowType_BaseProperty);
                break;
            default: break;
        }
    }
    Refresh(bReset);
    state.ShowHeroPhotoModel(Widget("Sprite_HeroPicBg"), Widget("Sprite_HeroEff"));
    state.ResetPhotoModelAngle();
    if (stage::SceneNode* touch = Widget("Sprite_TouchMove")) herodetail::GiveTouchMovePhoto(touch);
}

void HeroDetailLogic::SetCurShowType(std::int32_t eType) {
    HeroData& state = HeroData::GetInstance();
    state.ResetCustomSkill();
    switch (eType) {
        case eShowType_Skill:
            state.m_eCurSelSkillType = eType_WaiGong;
            state.UpdateSelSkillID();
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
            state.UpdateCurJingMaiInfo();
            herodetail::ShowJingMaiPage();
            break;
        case eShowType_AddPoint: state.ResetAddPoint(); break;
        case eShowType_Genius:
            if (const std::shared_ptr<CHero> hero = state.m_pHero) {
                const std::vector<std::int32_t> ids = hero->GetHeroInfo().GetGeniusIDList();
                if (!ids.empty()) state.m_nCurSelGeniusID = ids.front();
            }
            break;
        default: break;
    }
    state.m_eCurShowHeroDetalState = eType;
    Refresh(eType == eShowType_Skill || eType == eShowType_HeroUpgrade);
}

void HeroDetailLogic::OnTab(std::int32_t ePage) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const CommonXML& xml = CommonXML::Instance();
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
            if (nLevel < xml.m_nOpenCustomSkillLv) tip = LogicCommon::TableFormat(eEnumType_CustomOpenLevel, xml.m_nOpenCustomSkillLv);
            else if (hero->GetWuXing() >= xml.m_fOpenCustomWuXing) return SetCurShowType(ePage);
            else tip = LogicCommon::TableFormat(eEnumType_CustomOpenDesc, xml.m_fOpenCustomWuXing);
            break;
        default: return;
    }
    DetailTip(tip);
    SetCurShowType(state.m_eCurShowHeroDetalState);
}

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
        if (shown) node->SetActive(*shown);
        if (auto* toggle = node->GetComponent<stage::CheckToggle>()) toggle->Set(value, false);
        UICommon::SetButtonColor(node, value, colour);
        if (alert) UICommon::ShowAlert(node, *alert);
        return value;
    };
    auto panel = [this](const char* name, bool shown) { ShowDetailNode(Widget(name), shown); };
    const auto c0 = eType_SubPageBtn1;
    const auto c2 = eType_ToggleBtn;
    panel("HeroDetailSkill", tab("Button_Skill", !T, !T && S == 1, c0, hero->m_bHaveSkill));
    panel("HeroJingMai", tab("Button_JingMai", !T, !T && S == 2, c0, hero->m_bHaveJingMai));
    tab("Button_AddPoint", !T, !T && S == 3, c2, hero->m_bHaveAddPoint);
    panel("HeroAddPoint", S == 3 || S == 7);
    panel("HeroDetailFightingLv1", S == 3);
    panel("HeroJiBanInfo", tab("Button_Genius", !T, !T && S == 5, c2, std::nullopt));
    panel("HeroModelInfo", S == 0 || S == 5 || S == 1);
    panel("HeroView", S == 0 || S == 5);
    panel("HeroCustomSkill", S == 6);
    tab("Button_CustomSkill", !T, S == 6, c0, std::nullopt);
    panel("HeroBaseProperty", S == 0 || S == 5 || S == 4);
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
            p.x = S == 3 ? kFightingLV1XAddPoint : kFightingLV1XDanYao;
            fighting->GetPlacement().SetLocalPosition(p);
        }
    }
    if (stage::SceneNode* peiYang = Widget("Button_PeiYang")) {
        peiYang->SetActive(!T);
        if (!T) UICommon::ShowAlert(peiYang, hero->IsCanOpePeiYang());
    }
    ShowDetailNode(Widget("Button_CloseAll"), T);
    UICommon::ShowAlert(Widget("Button_AllSkill"), false);
    hero->IsHaveLevelUpSkill();
    UICommon::ShowAlert(Widget("CurStudySkill"), hero->m_bWaiGongLvlUpSkill);
    UICommon::ShowAlert(Widget("CurStudySkill1"), hero->m_bShenFaLvlUpSkill);
    UICommon::ShowAlert(Widget("CurStudySkill2"), hero->m_bXinFaLvlUpSkill);
    CMainRole* role = DetailRole();
    ShowDetailNode(Widget("Button_Delete"), !T && !(role != nullptr && role->IsMainHero(state.SelOnlyID())));
    ShowDetailNode(Widget("HeroEquip_Pet"), role != nullptr && role->IsOpenPet() && (S == 0 || S == 5));
}

void HeroDetailLogic::ClearAll() {
    for (const stage::NodeRef& cell : m_lstSkillObj) ShowDetailNode(cell.Get(), false);
    if (HeroDetailUI* ui = GetUI())
        if (stage::GridLayout* grid = ui->GetGrid_SkillObject()) grid->Reposition();
}

// ---- the pending operation's button

void HeroDetailLogic::RefeshBtn(std::int32_t eOpeType, bool bIsLock) {
    if (eOpeType < 0 || eOpeType >= static_cast<std::int32_t>(kOpeButtons.size())) return;
    const std::string_view name = kOpeButtons[static_cast<std::size_t>(eOpeType)];
    if (name.empty()) return;
    stage::SceneNode* node = Widget(std::string(name));
    auto* button = node != nullptr ? node->GetComponent<stage::PushButton>() : nullptr;
    if (button == nullptr) return;
    button->SetEnabledState(!bIsLock);
    m_nLockedOpe = bIsLock ? eOpeType : eOpe_Max;
}

void HeroDetailLogic::HideTuPoSpeed() { ShowDetailNode(Widget("Button_TuPoSpeed"), false); }

// ---- lock, delete, close

void HeroDetailLogic::TryLockHero() {
    HeroData& state = HeroData::GetInstance();
    if (state.m_bIsShowComDetail) return;
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (hero && !hero->IsMainHero()) HeroNet::Instance().ReqHeroLock(hero->OnlyID());
}

void HeroDetailLogic::TryDeleteHero() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero || hero->IsMainHero()) return;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (hero->State() != eHS_Normal) {
        if (box != nullptr)
            box->Show(DetailText(eEnumType_WarmAlarm), DetailText(eEnumType_NotNormalState), nullptr, eTypeConfirm);
        return;
    }
    if (TournData::Instance().HasThisHero(hero->OnlyID())) {
        DetailTip(DetailText(eEnumType_TournDelHero));
        return;
    }
    const auto& qualities = CQualityTable::Instance();
    const auto& heroes = CHeroTable::Instance();
    const auto quality = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    const auto row = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    if (!quality || !row || box == nullptr) return;
    box->Show(DetailText(eEnumType_WarmAlarm),
              LogicCommon::TableFormat(eEnumType_DeleteHeroInfo, row->GetHeroName(), quality->m_nRemoveHeroMoney),
              [this](bool bPress) { DeleteHeroCallBack(bPress); }, eTypeYesNo);
}

void HeroDetailLogic::DeleteHeroCallBack(bool bPress) {
    if (!bPress) return;
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (hero && !hero->IsMainHero()) HeroNet::Instance().ReqDeleteHero(hero->OnlyID());
}

void HeroDetailLogic::DeleteHero(const std::shared_ptr<CHero>& pHero, bool bIsLocal) {
    if (!pHero) return;
    const std::int64_t lOnlyID = pHero->OnlyID();
    const std::int32_t nQuality = pHero->GetQuality();
    for (const auto& skill : pHero->GetHeroInfo().m_lstSkillID)
        if (skill && skill->bCustomSkill) GameCustomSkillMgr::GetInstance().DeleteCustomSkill(skill->GetSkillID());
    GameHeroMgr::Instance().DeleteHero(lOnlyID);
    if (bIsLocal) {
        const auto& qualities = CQualityTable::Instance();
        const auto quality = qualities ? qualities->GetQualityPair(nQuality) : nullptr;
        if (!quality) return;
        if (CMainRole* role = DetailRole()) role->SetMoney(quality->m_nRemoveHeroMoney, SKW_SETADD, true);
    }
    if (!GameHeroMgr::Instance().GetMainHero()) {
        Button_CloseOnButtonClick(nullptr);
        return;
    }
    HeroData::GetInstance().SelOnlyID(0);
    UIUpdate::Instance().NeedUpdateUI(true);
}

void HeroDetailLogic::Button_CloseAllOnButtonClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    HeroData& state = HeroData::GetInstance();
    if (state.m_bFirstRewardHero)
        if (Logic* first = Logic::FindLogicModule(eUI_FirstCh)) first->SetVisible(true);
    state.ClearWineHouse();
}

void HeroDetailLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    HeroData& state = HeroData::GetInstance();
    if (state.m_bWineHouseHero) SetVisible(false);
    else state.m_eCurShowHeroDetalType = eType_HeroDetail;
    state.m_bIsGrow = false;
    state.m_bIsSkill = false;
    state.ResetCustomSkill();
}

// ---- attribute points: planning by click and hold

bool HeroDetailLogic::IsMaxF1(enumFightingLV1 eType, bool bShowMessage) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const auto& qualities = CQualityTable::Instance();
    const auto quality = hero && qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    bool bMax = true;
    if (hero && quality) {
        const std::int32_t nPlan = state.GetCurPoint(eType);
        bMax = hero->GetBaseAttribute(eType) + nPlan >= hero->GetAddPointMax(eType);
        if (!bMax && quality->m_nSingleProMaxPoint > 0)
            bMax = nPlan + hero->GetFightLv1(eType) >= quality->m_nSingleProMaxPoint;
    }
    if (bMax && bShowMessage)
        DetailTip(LogicCommon::TableFormat(eEnumType_MaxFightLV1Info, DetailText(eEnumType_FightLV1Name + eType)));
    if (bMax && eType == m_eCurAttrType) {
        state.m_bIsAddPoint = false;
        state.m_bIsDecPoint = false;
    }
    return bMax;
}

void HeroDetailLogic::AddPointByType(enumFightingLV1 eType) {
    HeroData& state = HeroData::GetInstance();
    state.m_bIsDecPoint = false;
    if (IsMaxF1(eType, true)) {
        state.m_bIsAddPoint = false;
        if (const std::shared_ptr<CHero> hero = state.m_pHero) RefreshAddPoint(*hero);
        return;
    }
    state.AddCurPoint(eType, 1);
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (hero && hero->GetBaseAttribute(eType) + state.GetCurPoint(eType) >= hero->GetAddPointMax(eType))
        DetailTip(LogicCommon::TableFormat(eEnumType_MaxFightLV1Info, DetailText(eEnumType_FightLV1Name + eType)));
    if (hero) RefreshAddPoint(*hero);
}

void HeroDetailLogic::SubPointByType(enumFightingLV1 eType) {
    HeroData& state = HeroData::GetInstance();
    state.m_bIsAddPoint = false;
    if (state.AddCurPoint(eType, -1)) state.m_bIsDecPoint = false;
    if (const std::shared_ptr<CHero> hero = state.m_pHero) RefreshAddPoint(*hero);
}

void HeroDetailLogic::ClickAddPoint(enumFightingLV1 eType) {
    HeroData::GetInstance().m_bIsAddPoint = false;
    m_fHoldTime = 0.0f;
    AddPointByType(eType);
}

void HeroDetailLogic::ClickSubPoint(enumFightingLV1 eType) {
    HeroData::GetInstance().m_bIsDecPoint = false;
    m_fHoldTime = 0.0f;
    SubPointByType(eType);
}

void HeroDetailLogic::HoldAddPoint(enumFightingLV1 eType, bool bHold) {
    HeroData& state = HeroData::GetInstance();
    m_fHoldTime = 0.0f;
    state.m_bIsAddPoint = bHold;
    if (!bHold) return;
    m_eCurAttrType = eType;
    AddPointByType(eType);
}

void HeroDetailLogic::HoldSubPoint(enumFightingLV1 eType, bool bHold) {
    HeroData& state = HeroData::GetInstance();
    m_fHoldTime = 0.0f;
    state.m_bIsDecPoint = bHold;
    if (!bHold) return;
    m_eCurAttrType = eType;
    SubPointByType(eType);
}

// ---- the add-point effects

stage::SceneNode* HeroDetailLogic::AddPointEffSprite(enumFightingLV1 eType) const {
    for (const PointButton& p : kPointButtons)
        if (p.type == eType) return Widget(std::string(p.effect));
    return nullptr;
}

void HeroDetailLogic::QueueAddPointEff(const std::vector<enumFightingLV1>& lstTypes) {
    m_lstAddPointEff.clear();
    std::vector<enumFightingLV1> sorted = lstTypes;
    std::sort(sorted.begin(), sorted.end());
    m_lstAddPointEff.assign(sorted.begin(), sorted.end());
    if (m_lstAddPointEff.empty()) return;
    ClearAddPointEff();
    StartPlayAddPointEff();
}

void HeroDetailLogic::StartPlayAddPointEff() {
    if (m_lstAddPointEff.empty()) return;
    const enumFightingLV1 eType = m_lstAddPointEff.front();
    m_lstAddPointEff.pop_front();
    stage::SceneNode* sprite = AddPointEffSprite(eType);
    if (sprite == nullptr) {
        m_fAddPointEffTime = m_fAddPointEffTotalTime;
        return;
    }
    // Switching the sprite off and on restarts its effect controller.
    sprite->SetActive(false);
    sprite->SetActive(true);
    m_fAddPointEffTime = 0.0f;
}

void HeroDetailLogic::ClearAddPointEff() {
    for (const PointButton& p : kPointButtons) ShowDetailNode(Widget(std::string(p.effect)), false);
}

// ---- the page refreshes of this screen's own pages

void HeroDetailLogic::RefreshBaseProperty(CHero& hero) {
    RefreshHeroInfo(hero);
    RefreshF2(hero);
    RefreshXiuWei(hero);
    RefreshEquip(hero);
}

void HeroDetailLogic::RefreshHeroInfo(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr;
    if (ui == nullptr || !row) return;
    SetDetailText(ui->GetLabel_NameObject(), HeroLogicCommon::GetHeroColorName(hero.ID(), hero.GetQuality()));
    SetDetailText(ui->GetLabel_LvObject(), LogicCommon::TableFormat(eEnumType_SpeWeaponNameInfo, hero.GetLevel(), ""));
    herodetail::UpDateStar(ui->GetHeroBaseStarObject(), hero);
    SetDetailText(ui->GetLabel_WuXinObject(), stage::FloatToString(hero.GetWuXing()));
    herocell::ShowLevelProgress(ui->GetSlider_HeroLevelUpObject(), ui->GetLabel_ValueObject(), hero);
    if (stage::SceneNode* lock = Widget("Button_Lock")) {
        lock->SetActive(!hero.IsMainHero());
        if (auto* toggle = lock->GetComponent<stage::CheckToggle>()) toggle->Set(hero.IsLock(), false);
    }
}

void HeroDetailLogic::RefreshF2(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    struct F2Label {
        stage::TextLabel* (HeroDetailUI::*label)() const;
        std::int32_t attr;
    };
    static constexpr std::array<F2Label, 11> kLabels{{
        {&HeroDetailUI::GetLabel_AttackObject, 3},   {&HeroDetailUI::GetLabel_DefObject, 4},
        {&HeroDetailUI::GetLabel_HPObject, 1},       {&HeroDetailUI::GetLabel_SpeedObject, 14},
        {&HeroDetailUI::GetLabel_HitObject, 6},      {&HeroDetailUI::GetLabel_DodgeObject, 5},
        {&HeroDetailUI::GetLabel_CritObject, 7},     {&HeroDetailUI::GetLabel_CritDefObject, 8},
        {&HeroDetailUI::GetLabel_DamDeepenObject, 9}, {&HeroDetailUI::GetLabel_DamCutObject, 10},
        {&HeroDetailUI::GetLabel_FanJiObject, 18},
    }};
    for (const F2Label& l : kLabels) SetDetailText((ui->*l.label)(), LogicCommon::GetAbbrNumber(hero.GetAttribute(l.attr)));
    if (GameState::GetInstance().IsProbeState())
        SetDetailText(ui->GetLabel_HPObject(), stage::Format("{0}/{1}", LogicCommon::GetAbbrNumber(hero.HP()),
                                                             LogicCommon::GetAbbrNumber(hero.GetAttribute(1))));
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr;
    float fSpeed = 0.0f;
    if (row) {
        std::int32_t nSecretID = 0;
        std::int32_t nSecretLv = 0;
        if (CMainRole* role = DetailRole()) role->GetSelSecretActiveInfo(&hero, kSelShenFa, nSecretID, nSecretLv);
        fSpeed = LogicCommon::GetHeroSpeed(row->m_fSpeed, hero.GetAttribute(kSpeedAttr), hero.GetFloatAttr(kSpeedPerAttr),
                                           nSecretID, nSecretLv);
    }
    SetDetailText(ui->GetLabel_SkillSpeedObject(), stage::FormatNumber(fSpeed, "#0.00"));
}

// ---- the tips

bool HeroDetailLogic::GetIsShowLeft(std::int32_t eType) {
    return (eType >= 1 && eType <= 7) || eType == 9 || (eType >= 25 && eType <= 29) || eType == eTips_CurPoint ||
           eType == 49 || eType == 50;
}

void HeroDetailLogic::ShowTips(bool bShow, std::int32_t eType, stage::SceneNode* obj) {
    m_bShowTips = bShow;
    HeroDetailUI* ui = GetUI();
    stage::SceneNode* panel = ui != nullptr ? ui->GetPanel_TipsObject() : nullptr;
    if (bShow && ui != nullptr) {
        const std::string text = eType <= 50 ? DetailText(624 + eType) : eType == 51 ? DetailText(eEnumType_SkillCritMutTips) : std::string();
        stage::TextLabel* label = ui->GetLabel_TipsObject();
        if (text.empty()) {
            ShowDetailNode(panel, false);
        } else if (label != nullptr) {
            label->SetText(text);
            stage::SceneNode* node = label->Node();
            if (obj != nullptr) node->GetPlacement().SetWorldPosition(obj->GetPlacement().WorldPosition());
            stage::Vector3 p = node->GetPlacement().LocalPosition();
            const float width = static_cast<float>(label->Width());
            if (!GetIsShowLeft(eType)) p.x += 70.0f;
            else p.x -= width + (eType == eTips_CurPoint ? 100.0f : 50.0f);
            const std::int32_t half = label->Height() / 2;
            p.y += static_cast<float>(eType == eTips_ChildSkill ? half - 30 : half);
            p.z = 0.0f;
            node->GetPlacement().SetLocalPosition(p);
        }
    }
    if (panel == nullptr) return;
    if (eType != eTips_Max && obj != nullptr) {
        panel->SetActive(bShow);
    } else {
        m_bShowTips = false;
        panel->SetActive(false);
    }
}

// The tip type of each tip widget's press handler.
std::int32_t HeroDetailLogic::TipTypeOf(std::string_view widget) {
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
    return it != types.end() ? it->second : -1;
}

// ---- the attribute points page

bool HeroDetailLogic::CanAdd(enumFightingLV1 eType) {
    HeroData& state = HeroData::GetInstance();
    if (!state.m_pHero || state.GetCurCanAddPoint() < 1) return false;
    return !IsMaxF1(eType, false);
}

bool HeroDetailLogic::IsHaveAddPoint() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    return hero && hero->GetAddPoint() < hero->GetAddPointSum();
}

void HeroDetailLogic::StopHoldOf(enumFightingLV1 eType) {
    if (eType != m_eCurAttrType) return;
    HeroData::GetInstance().m_bIsAddPoint = false;
    HeroData::GetInstance().m_bIsDecPoint = false;
}

void HeroDetailLogic::RefreshAddPoint(CHero& hero) {
    RefreshAddPointBtnShow();
    RefreshAddPointF1(hero);
    RefreshAddPointF2(hero);
}

void HeroDetailLogic::RefreshAddPointBtnShow() {
    HeroData& state = HeroData::GetInstance();
    if (GetUI() == nullptr) return;
    std::int32_t nSum = 0;
    for (const PointButton& p : kPointButtons) {
        const bool bMax = IsMaxF1(p.type, false);
        const bool bCan = CanAdd(p.type);
        if (stage::SceneNode* add = Widget("Button_Add_" + std::string(p.suffix))) {
            add->SetActive(!bMax);
            SetDetailEnabled(add, bCan);
            UICommon::ShowAlert(add, bCan);
        }
        if (bMax || !bCan) StopHoldOf(p.type);
        const std::int32_t nPlan = state.GetCurPoint(p.type);
        nSum += nPlan;
        SetDetailEnabled(Widget("Button_Sub_" + std::string(p.suffix)), nPlan > 0);
        if (nPlan < 1) StopHoldOf(p.type);
    }
    SetDetailEnabled(Widget("Button_Add"), nSum > 0);
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (HeroDetailUI* ui = GetUI(); ui != nullptr && ui->GetLabel_ResetPointObject() != nullptr) {
        stage::TextLabel* reset = ui->GetLabel_ResetPointObject();
        const bool bFree = hero && hero->GetLevel() <= kFreeResetLevel;
        reset->Node()->SetActive(bFree);
        if (bFree) reset->SetText(LogicCommon::TableFormat(eEnumType_ResetPointLvInfo, kFreeResetLevel));
    }
}

void HeroDetailLogic::RefreshAddPointF1(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    const bool bShowPlan = state.IsShowCurAdd();
    for (const PointButton& p : kPointButtons) {
        const std::int32_t nPlan = state.GetCurPoint(p.type);
        std::string text = stage::IntegerToString(hero.GetFightLv1(p.type));
        if (bShowPlan && nPlan >= 1)
            text = stage::Format("{0} {1}+{2}[-]", text, CColor_Configure::Instance().getColorString(kPlanColour), nPlan);
        if (stage::SceneNode* label = Widget(std::string(p.label)))
            if (auto* l = label->GetComponent<stage::TextLabel>()) l->SetText(text);
        if (IsMaxF1(p.type, false)) {
            SetDetailEnabled(Widget("Button_Add_" + std::string(p.suffix)), false);
            StopHoldOf(p.type);
        }
        SetDetailEnabled(Widget("Button_Sub_" + std::string(p.suffix)), nPlan > 0);
        if (nPlan < 1) StopHoldOf(p.type);
    }
    SetDetailText(ui->GetLabel_CurPointObject(), stage::IntegerToString(state.GetCurCanAddPoint()));
}

void HeroDetailLogic::RefreshAddPointF2(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    struct F2Preview {
        std::int32_t attr;
        stage::TextLabel* (HeroDetailUI::*value)() const;
        stage::TextLabel* (HeroDetailUI::*preview)() const;
    };
    using U = HeroDetailUI;
    static constexpr std::array<F2Preview, 9> kRows{{
        {1, &U::GetLabel_AddPoint_HPObject, &U::GetLabel_AddHpObject},
        {3, &U::GetLabel_AddPoint_AttackObject, &U::GetLabel_AddAttackObject},
        {4, &U::GetLabel_AddPoint_DefObject, &U::GetLabel_AddDefObject},
        {6, &U::GetLabel_AddPoint_HitObject, &U::GetLabel_AddHitObject},
        {5, &U::GetLabel_AddPoint_DodgeObject, &U::GetLabel_AddDodgeObject},
        {9, &U::GetLabel_AddPoint_DamDeepenObject, &U::GetLabel_AddDamDeepenObject},
        {10, &U::GetLabel_AddPoint_DamCutObject, &U::GetLabel_AddDamCutObject},
        {7, &U::GetLabel_AddPoint_CritObject, &U::GetLabel_AddCritObject},
        {8, &U::GetLabel_AddPoint_CritDefObject, &U::GetLabel_AddCritDefObject},
    }};
    const bool bShowPlan = state.IsShowCurAdd();
    for (const F2Preview& row : kRows) {
        SetDetailText((ui->*row.value)(), LogicCommon::GetAbbrNumber(hero.GetAttribute(row.attr)));
        const AttrAdd* add = HeroXML::Instance().GetAttrAddByFightLV2(row.attr);
        const std::int32_t nPlan = add != nullptr ? state.GetCurPoint(add->nFightingLV1Index) : 0;
        std::string preview;
        if (bShowPlan && nPlan > 0) {
            // The whole part of the float product, as the runtime truncates it.
            const float fAdd = add->fAddValue * static_cast<float>(nPlan);
            preview = "+" + stage::IntegerToString(stage::FloatToInt32(fAdd));
        }
        SetDetailText((ui->*row.preview)(), preview);
    }
}

void HeroDetailLogic::AddPoint() {
    HeroData& state = HeroData::GetInstance();
    std::array<std::int32_t, 9> vBaseAttr{};
    std::int32_t nSum = 0;
    for (std::int32_t t = eFightingLV1_ZiZhi; t <= eFightingLV1_DanShi; ++t) {
        vBaseAttr[static_cast<std::size_t>(t)] = state.GetCurPoint(t);
        nSum += vBaseAttr[static_cast<std::size_t>(t)];
    }
    if (nSum <= 0) return;
    m_lstAddPointEff.clear();
    HeroNet::Instance().ReqAddHeroPoint(state.SelOnlyID(), vBaseAttr);
    UIUpdate::Instance().NowUpdateAlert(true);
}

void HeroDetailLogic::AckAddHeroPoint(std::int64_t lHeroOnlyID, const std::vector<std::int32_t>& vBaseAttr,
                                      std::int32_t nCurPoint) {
    m_lstAddPointEff.clear();
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false)) {
        for (std::size_t t = 0; t < vBaseAttr.size(); ++t) {
            if (vBaseAttr[t] <= 0) continue;
            AddPropertyByFightLV1(static_cast<enumFightingLV1>(t), vBaseAttr[t]);
            m_lstAddPointEff.push_back(static_cast<enumFightingLV1>(t));
        }
        hero->SetAddPoint(nCurPoint);
    }
    if (!m_lstAddPointEff.empty()) {
        ClearAddPointEff();
        StartPlayAddPointEff();
    }
    ResetAddPoint();
    UIUpdate::Instance().NeedUpdateUI(true);
}

void HeroDetailLogic::AddPropertyByFightLV1(enumFightingLV1 eType, std::int32_t nAddPoint) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    state.RemoveCurPoint(eType);
    if (!hero || IsMaxF1(eType, false)) return;
    if (hero->GetAddPoint() < 1) {
        UIUpdate::Instance().NowUpdateAlert(true);
        return;
    }
    if (hero->GetAddPoint() < nAddPoint) return;
    hero->SetBaseAttribute(eType, hero->GetBaseAttribute(eType) + nAddPoint);
    hero->Update();
    RefreshAddPoint(*hero);
}

void HeroDetailLogic::ResetAddPoint() {
    HeroData& state = HeroData::GetInstance();
    state.ResetAddPoint();
    if (const std::shared_ptr<CHero> hero = state.m_pHero) RefreshAddPoint(*hero);
}

void HeroDetailLogic::ResetAllPoint() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    if (!IsHaveAddPoint()) {
        DetailTip(DetailText(eEnumType_NoNeedResetAllPoint));
        return;
    }
    if (hero->GetLevel() <= kFreeResetLevel) {
        HeroNet::Instance().ReqResetHeroPoint(hero->OnlyID());
        return;
    }
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(DetailText(eEnumType_WarmAlarm),
                  LogicCommon::TableFormat(eEnumType_ResetAllPoint, CommonXML::Instance().m_nResetPointNeedSliver),
                  [this](bool bYes) { ReturnResetAllPointCallBack(bYes); }, eTypeYesNo);
}

void HeroDetailLogic::ReturnResetAllPointCallBack(bool bPressYes) {
    HeroData& state = HeroData::GetInstance();
    if (!bPressYes) return;
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    const std::int32_t nCost = CommonXML::Instance().m_nResetPointNeedSliver;
    const CMainRole* role = DetailRole();
    const std::int32_t nSliver = role != nullptr ? role->GetSliver() : 0;
    if (hero->GetLevel() > kFreeResetLevel && nSliver < nCost) {
        DetailTip(DetailText(eEnumType_notsliver) + stage::IntegerToString(std::int64_t{nCost} - nSliver));
        return;
    }
    HeroNet::Instance().ReqResetHeroPoint(hero->OnlyID());
}
// ---- the genius page

void HeroDetailLogic::RefreshGenius(CHero& hero) {
    RefreshGeniusLv(hero);
    RefreshGeniusOther(hero);
    RefreshHeroInfo(hero);
    RefreshEquip(hero);
}

void HeroDetailLogic::RefreshGeniusLv(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    stage::GridLayout* grid = ui->GetGrid_GeniusObject();
    stage::PushButton* tmpl = ui->GetGeniusSkillInfoObject();
    if (grid == nullptr || tmpl == nullptr) return;
    tmpl->Node()->SetActive(false);
    std::vector<std::int32_t> ids = hero.GetHeroInfo().GetGeniusList();
    if (!hero.IsMainHero()) {
        const auto& heroes = CHeroTable::Instance();
        if (const auto row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr) ids = row->m_lstFetters;
    }
    for (std::size_t i = 0; i < kGeniusCells; ++i) {
        stage::SceneNode* cell = i < m_lstGeniusObj.size() ? m_lstGeniusObj[i].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            if (cell == nullptr) continue;
            RegisterGeniusBtnOnClick(*cell, herodetail::GeniusLockButton(*cell));
            if (i < m_lstGeniusObj.size()) m_lstGeniusObj[i] = stage::NodeRef(cell);
            else m_lstGeniusObj.emplace_back(cell);
        }
        cell->SetName(std::to_string(i));
        cell->SetActive(true);
        herodetail::UpdateGeniusCell(*cell, i < ids.size() ? ids[i] : 0, static_cast<std::int32_t>(i) + 1);
    }
    grid->Reposition();
}

void HeroDetailLogic::RegisterGeniusBtnOnClick(stage::SceneNode& cell, stage::SceneNode* obj) {
    if (obj == nullptr) return;
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    stage::NodeRef ref(&cell);
    router.AddClickNotify(obj, [ref](stage::SceneNode*) {
        if (stage::SceneNode* c = ref.Get()) herodetail::LockGeniusOnClick(*c);
    });
    router.AddPressNotify(obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); });
}

std::int32_t HeroDetailLogic::GeniusNeed(const CHero& hero, std::int32_t nLocks) {
    const auto& genius = CGeniusTable::Instance();
    const auto row = genius ? genius->GetGeniusPair(hero.GetGeniusLv()) : nullptr;
    if (!row) return -1;
    // A lock count beyond the configured entries costs nothing extra.
    const auto& locks = CommonXML::Instance().m_nLockGenius;
    const std::int32_t nLockCost =
        nLocks >= 1 && static_cast<std::size_t>(nLocks) <= locks.size() ? locks[static_cast<std::size_t>(nLocks - 1)] : 0;
    return row->m_nCount + nLockCost;
}

void HeroDetailLogic::RefreshGeniusOther(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    const bool bShow = !hero.GetHeroInfo().GetGeniusIDList().empty() && hero.IsMainHero();
    if (stage::TextLabel* label = ui->GetLabel_ReGeniusNeedObject()) {
        label->Node()->SetActive(bShow);
        std::string text;
        std::int32_t nColour = CC_NotMeet_Color;
        const auto& genius = CGeniusTable::Instance();
        if (const auto row = genius ? genius->GetGeniusPair(hero.GetGeniusLv()) : nullptr) {
            const std::int32_t nNeed = GeniusNeed(hero, static_cast<std::int32_t>(state.m_lstLock.size()));
            const auto& items = CItemTable::Instance();
            if (const auto item = items ? items->GetItemPair(row->m_nItemID) : nullptr)
                text = stage::Format("{0}x{1}", item->GetItemName(), nNeed);
            CMainRole* role = DetailRole();
            const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
            if (bag != nullptr && bag->GetItemCount(row->m_nItemID) >= nNeed) nColour = CC_Meet_Color;
        }
        label->SetText(text);
        label->SetColour(CColor_Configure::Instance().getColorex(nColour));
    }
    ShowDetailNode(Widget("Button_ResetGenius"), bShow);
}

// ---- the upgrade page's material hero cells

void HeroDetailLogic::RegisterHeroHeadBtnOnClick(stage::SceneNode* cell, stage::SceneNode* obj) {
    if (cell == nullptr || obj == nullptr) return;
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    stage::NodeRef ref(cell);
    router.AddClickNotify(obj, [ref](stage::SceneNode*) {
        if (stage::SceneNode* c = ref.Get()) herodetail::HeadClicked(*c);
    });
    router.AddPressNotify(obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress_SelectHero(o, bDown); });
}

void HeroDetailLogic::ClearAllHero() {
    HeroDetailUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_HeroUpgradeObject() : nullptr;
    if (grid == nullptr) return;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_mapShowHero.size()); ++i) {
        const auto it = m_mapShowHero.find(i);
        if (it != m_mapShowHero.end()) ShowDetailNode(it->second.Get(), false);
    }
    grid->Reposition();
}

stage::SceneNode* HeroDetailLogic::ActiveHeroCell(std::int64_t lOnlyID) const {
    const std::string name = std::to_string(lOnlyID);
    for (const auto& [index, ref] : m_mapShowHero) {
        stage::SceneNode* cell = ref.Get();
        if (cell != nullptr && cell->ActiveSelf() && cell->Name() == name) return cell;
    }
    return nullptr;
}

void HeroDetailLogic::RefreshSelectHero(bool bReset) {
    HeroData& state = HeroData::GetInstance();
    if (bReset) state.m_nWaitAddValue = 0;
    const auto& stars = CExp_HeroStarTable::Instance();
    for (const std::int64_t lOnlyID : state.m_lstSelectList) {
        stage::SceneNode* cell = ActiveHeroCell(lOnlyID);
        if (cell == nullptr) continue;
        herodetail::SetHeadSelPic(*cell, true);
        if (!bReset) continue;
        const GameHeroMgr::HeroPtr mat = GameHeroMgr::Instance().FindHero(lOnlyID, false);
        const auto row = mat && stars ? stars->GetExp_HeroStarPair(mat->GetQuality(), mat->GetStarLevel()) : nullptr;
        if (row && row->m_nGetExp > 0)
            state.m_nWaitAddValue = outside::Add(state.m_nWaitAddValue, row->m_nGetExp, "hero star experience chosen");
    }
}

void HeroDetailLogic::ClickHeroState(std::int64_t lHeroOnlyID) {
    HeroData& state = HeroData::GetInstance();
    stage::SceneNode* cell = ActiveHeroCell(lHeroOnlyID);
    if (cell == nullptr) return;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false);
    if (!hero || hero->State() == eHS_Fight) return;
    CMainRole* role = DetailRole();
    if (role == nullptr || !role->HaveNullBagCount(hero->GetEquipPartCount())) return;
    if (state.m_lstSelectList.size() >= kMaxUpgradeMaterials) {
        DetailTip(DetailText(eEnumType_StarSelMax));
        return;
    }
    state.m_lSelMatHeroOnlyID = lHeroOnlyID;
    if ((hero->GetQuality() <= kPlainMaterialQuality && hero->GetStarLevel() < 1) || herodetail::IsHeadSelected(*cell)) {
        herodetail::OnUpgradeStar(true);
        return;
    }
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(DetailText(eEnumType_WarmAlarm), DetailText(eEnumType_HeroUpgradeStarTips),
                  [](bool bYes) { herodetail::OnUpgradeStar(bYes); }, eTypeYesNo);
}

// ---- the equipment slots

void HeroDetailLogic::RefreshEquip(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    const bool t = state.m_bWineHouseHero;
    for (const EquipSlot& e : kEquipSlots) {
        stage::SceneNode* button = Widget(std::string(e.button));
        if (button == nullptr) continue;
        SetDetailEnabled(button, !t);
        if (t) {
            SetCanEquip(*button, false, true, false);
            UICommon::ShowAlert(button, false);
        } else {
            RefreshSingleEquip(hero, *button, e.part);
        }
    }
    stage::SceneNode* pet = Widget("HeroEquip_Pet");
    if (pet == nullptr) return;
    SetDetailEnabled(pet, !t);
    CMainRole* role = DetailRole();
    const CPetPack* pets = role != nullptr ? role->GetPetBag() : nullptr;
    const bool bPetsInBag = pets != nullptr && pets->GetPetCount() > 0;
    bool has = false;
    bool can = false;
    if (!t && role != nullptr && role->IsOpenPet()) {
        herodetail::FillPetHead(*pet, hero.HasPet() ? hero.GetPetItem() : nullptr);
        has = hero.HasPet();
        can = !has && bPetsInBag;
    } else if (!t) {
        can = bPetsInBag;
    }
    SetCanEquip(*pet, can, !has, has);
    UICommon::ShowAlert(pet, can);
}

void HeroDetailLogic::RefreshSingleEquip(CHero& hero, stage::SceneNode& button, std::int32_t ePartID) {
    const bool a = IsCanEquip(ePartID, 0);
    UICommon::ShowAlert(&button, a);
    const auto& worn = hero.GetHeroInfo().m_vecEquip;
    const std::shared_ptr<CCharItem> p =
        ePartID >= 0 && static_cast<std::size_t>(ePartID) < worn.size() ? worn[static_cast<std::size_t>(ePartID)] : nullptr;
    auto* cell = button.GetComponent<StoreItemCtrl>();
    if (cell == nullptr) cell = button.AddComponent<StoreItemCtrl>();
    CMainRole* role = DetailRole();
    const bool bGem = role != nullptr && role->m_bOpenEquipGem;
    if (bGem) cell->InitItemData(p, ItemShowType::eType_HeroEquip, false, false, false, false);
    else cell->HideEquipGem();
    const bool bEmpty = !p || p->IsNull();
    if (bEmpty) {
        if (!bGem) UICommon::ClearItemIcon(&button, true, false);
        cell->ClearItemInfo();
        SetCanEquip(button, a, !a, true);
    } else {
        if (!bGem)
            UICommon::SetItemBaseIcon(&button, static_cast<std::uint16_t>(p->m_nItemID), p.get(),
                                      p->m_nQuality >= CommonXML::Instance().m_nShowEffQuality, false, true, false, false,
                                      false);
        SetCanEquip(button, false, false, true);
    }
    if (ePartID >= 0 && static_cast<std::size_t>(ePartID) < m_lstCanEquip.size())
        m_lstCanEquip[static_cast<std::size_t>(ePartID)] = bEmpty && a;
}

void HeroDetailLogic::SetCanEquip(stage::SceneNode& button, bool bCanEquip, bool bShowPart, bool bHasEquip) {
    if (!bHasEquip) {
        UICommon::ClearItemIcon(&button, true, false);
        auto* cell = button.GetComponent<StoreItemCtrl>();
        if (cell == nullptr) cell = button.AddComponent<StoreItemCtrl>();
        cell->HideEquipGem();
    }
    ShowDetailNode(button.FindChild(m_strAddEquipName), bCanEquip);
    ShowDetailNode(button.FindChild(m_strItemPart), bShowPart);
}

bool HeroDetailLogic::IsCanEquip(std::int32_t eEquipType, std::int32_t /*nLevel*/) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    CMainRole* role = DetailRole();
    const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    if (!hero || bag == nullptr) return false;
    const std::optional<CPack::ItemList> fitting = ItemLogicCommon::getItemListByPart(*bag, eEquipType, -1);
    return hero->IsHaveEquipItem(fitting ? &*fitting : nullptr);
}

void HeroDetailLogic::ClickHeroEquipShow(std::int32_t eEquipType) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero || eEquipType < 0 || eEquipType >= static_cast<std::int32_t>(m_lstCanEquip.size())) return;
    const CCharItem* worn = hero->GetEquip(eEquipType);
    if ((worn != nullptr && !worn->IsNull()) || m_lstCanEquip[static_cast<std::size_t>(eEquipType)]) {
        herodetail::RefeashEquipShow(*hero, eEquipType);
        return;
    }
    const auto& items = CItemTable::Instance();
    const std::string name = items ? items->GetEquipTypeShow(CItemTable::GetEquipTypeByPart(eEquipType)) : std::string();
    DetailTip(LogicCommon::TableFormat(eEnumType_NoCanEquipType, name));
}

void HeroDetailLogic::ClickHeroEquipPet() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    CMainRole* role = DetailRole();
    if (role == nullptr || !role->IsOpenPet()) {
        DetailTip(DetailText(eEnumType_NoOpenFunction));
        return;
    }
    const std::int32_t nOpen = CommonXML::Instance().m_sPetCfg.nOpenPetLv;
    if (hero->GetLevel() < nOpen) {
        DetailTip(LogicCommon::TableFormat(eEnumType_NoLvOpenJuBaoPen, nOpen));
        return;
    }
    const CPetPack* pets = role->GetPetBag();
    if (hero->HasPet() || (pets != nullptr && pets->GetPetCount() > 0)) herodetail::SetFromHeroShow(hero->OnlyID());
}

void HeroDetailLogic::RefreshXiuWei(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    using U = HeroDetailUI;
    static constexpr std::array<stage::TextLabel* (U::*)() const, 6> kLabels{
        &U::GetLabel_BoxingObject, &U::GetLabel_KnifeObject,  &U::GetLabel_GunObject,
        &U::GetLabel_SwordObject,  &U::GetLabel_QiGongObject, &U::GetLabel_NeiGongObject};
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        SetDetailText((ui->*kLabels[i])(),
                      stage::IntegerToString(hero.GetHeroInfo().GetXiuWei(static_cast<std::int32_t>(i) + 1)));
}

// ---- the pills page

void HeroDetailLogic::RefreshDanYao(CHero& hero) {
    HeroData::GetInstance().UpdateDanYaoProList();
    RefreshDanYaoBtnShow();
    RefreshDanYaoF1(hero);
    RefreshAddPointF2(hero);
}

std::int32_t HeroDetailLogic::DanYaoLimit(const CHero* hero) {
    const auto& qualities = CQualityTable::Instance();
    return hero != nullptr && qualities ? qualities->GetMaxCount(hero->GetQuality()) : 0;
}

void HeroDetailLogic::RefreshDanYaoBtnShow() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const std::int32_t nMax = DanYaoLimit(hero.get());
    const auto& items = CItemTable::Instance();
    for (const PillRow& p : kPillRows) {
        stage::SceneNode* button = Widget(std::string(p.button));
        if (button == nullptr) continue;
        const std::shared_ptr<CCharItem> pill = state.GetDanYaoProItem(p.type);
        const auto row = pill && pill->m_nItemID >= 1 && items ? items->GetItemPair(pill->m_nItemID) : nullptr;
        const bool bShow = row && hero && hero->GetDanYaoUseCount(*row) < nMax;
        button->SetActive(bShow);
        UICommon::ShowAlert(button, bShow);
    }
}

void HeroDetailLogic::RefreshDanYaoF1(CHero& hero) {
    const std::int32_t nMax = DanYaoLimit(&hero);
    for (const PillRow& p : kPillRows) {
        if (stage::SceneNode* value = Widget(std::string(p.value)))
            if (auto* label = value->GetComponent<stage::TextLabel>())
                label->SetText(stage::IntegerToString(hero.GetFightLv1(p.type)));
        const std::int64_t nCount = hero.GetDanYaoUseCountByType(p.type);
        if (stage::SceneNode* count = Widget(std::string(p.count)))
            if (auto* label = count->GetComponent<stage::TextLabel>())
                label->SetText(stage::Format("({0}/{1})", nCount, nMax));
        if (stage::SceneNode* bar = Widget(std::string(p.bar)))
            if (auto* slider = bar->GetComponent<stage::ValueSlider>()) slider->SetValue(BarShare(nCount, nMax));
    }
}

void HeroDetailLogic::TryUseDanYao(std::int32_t lvPro1) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const std::shared_ptr<CCharItem> pill = state.GetDanYaoProItem(lvPro1);
    const auto& items = CItemTable::Instance();
    const auto row = pill && pill->m_nItemID > 0 && items ? items->GetItemPair(pill->m_nItemID) : nullptr;
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->TryUseDanYaoPro(hero, pill, row.get());
}
