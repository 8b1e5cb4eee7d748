#include "Tervalo/Heroes/HeroCommonLogic.h"

#include <array>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageBoxButtons.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CCartShopPair.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CSecretShopPair.h"
#include "TervaloUtil/Tables/CShopPair.h"
#include "TervaloUtil/Tables/CTournShopPair.h"
#include "TervaloUtil/Tables/CTuJianTable.h"

// The panel's helpers (a named namespace: the folder compiles in batches).
namespace herocommon {

HeroCommonData& Data() { return HeroCommonData::GetInstance(); }

const CHeroPair* HeroRow(std::int32_t nHeroID) { return hero_rows::HeroRow(nHeroID); }

struct AttrLabel {
    stage::TextLabel* (HeroCommonUI::*label)() const;
    std::int32_t attr;
};
// enumFightingLV2: 3 Attack, 4 Def, 1 HPMax, 14 Speed, 6 Hit, 5 Dodge, 7 Crit,
// 8 CritDef, 9 DamDeepen, 10 DamCut, 18 CritMut (the hero table gives no
// range for speed and the counter strike, so they always read a number).
constexpr std::array<AttrLabel, 11> kAttrLabels{{
    {&HeroCommonUI::GetLabel_AttackObject, 3},     {&HeroCommonUI::GetLabel_DefObject, 4},
    {&HeroCommonUI::GetLabel_HPObject, 1},         {&HeroCommonUI::GetLabel_SpeedObject, 14},
    {&HeroCommonUI::GetLabel_HitObject, 6},        {&HeroCommonUI::GetLabel_DodgeObject, 5},
    {&HeroCommonUI::GetLabel_CritObject, 7},       {&HeroCommonUI::GetLabel_CritDefObject, 8},
    {&HeroCommonUI::GetLabel_DamDeepenObject, 9},  {&HeroCommonUI::GetLabel_DamCutObject, 10},
    {&HeroCommonUI::GetLabel_FanJiObject, 18},
}};

struct XiuWeiLabel {
    stage::TextLabel* (HeroCommonUI::*label)() const;
    std::int32_t slot;
};
constexpr std::array<XiuWeiLabel, 6> kXiuWeiLabels{{
    {&HeroCommonUI::GetLabel_KnifeObject, 2}, {&HeroCommonUI::GetLabel_SwordObject, 4},
    {&HeroCommonUI::GetLabel_BoxingObject, 1}, {&HeroCommonUI::GetLabel_GunObject, 3},
    {&HeroCommonUI::GetLabel_QiGongObject, 5}, {&HeroCommonUI::GetLabel_NeiGongObject, 6},
}};

// The hero's slots shown in the four cells: first external art, ultimate,
// movement, inner art.
constexpr std::array<std::int32_t, HeroCommonLogic::kSkillCells> kHeroSkillSlots{0, 3, 5, 4};

void ShowStars(stage::SceneNode* starRow) {
    if (starRow == nullptr) return;
    HeroStarCtrl* stars = starRow->GetComponent<HeroStarCtrl>();
    if (stars == nullptr) stars = starRow->AddComponent<HeroStarCtrl>();
    stars->UpDateStar(0);
}

// A skill id as an item cell; an id no item id can hold empties the cell.
void FillSkillCell(stage::SceneNode* cell, std::int64_t nSkillID) {
    if (nSkillID < 1 || nSkillID >= 0xFFFF) {
        UICommon::ClearItemIcon(cell, true, false);
        return;
    }
    const std::int32_t nQuality = hero_rows::SkillQuality(nSkillID).value_or(1);
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nSkillID), nQuality, 0, false, false, false, false,
                              false, false, false, false);
}

std::int32_t ShopPrice(const HeroShopCell* cell) {
    if (cell == nullptr) return 0;
    switch (cell->GetShopType()) {
        case HeroShopCell::eShelfType_Cart:
            if (const auto row = cell->GetCartShopPair()) return row->GetPrice(true);
            return 0;
        case HeroShopCell::eShelfType_Secret:
            if (const auto row = cell->GetSecretShopPair()) return row->GetPrice(true);
            return 0;
        case HeroShopCell::eShelfType_Tourn:
            if (const auto row = cell->GetTournShopPair()) return row->GetPrice(true);
            return 0;
        default:
            if (const auto row = cell->GetShopPair()) return row->GetPrice(true);
            return 0;
    }
}

}  // namespace herocommon

void HeroCommonLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void HeroCommonLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroCommonUI = stage::ComponentRef<HeroCommonUI>(HeroCommonUI::Attach(*root));
    HeroCommonUI* ui = GetUI();
    if (ui == nullptr) return;
    auto skill = [this](stage::SceneNode* obj) { SkillItemOnButtonClick(obj); };
    RegisterButtons({
        {NodeOf(ui->GetSkillItem1Object()), skill},
        {NodeOf(ui->GetSkillItem2Object()), skill},
        {NodeOf(ui->GetSkillItem3Object()), skill},
        {NodeOf(ui->GetSkillItem4Object()), skill},
        {NodeOf(ui->GetButton_BuyHeroObject()), [this](stage::SceneNode* o) { Button_BuyHeroOnButtonClick(o); }},
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(ui->GetButton_RecruitObject()), [this](stage::SceneNode* o) { Button_RecruitOnButtonClick(o); }},
    });
}

void HeroCommonLogic::SetVisible(bool bShow) {
    GameData::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
}

// ---- opening

void HeroCommonLogic::ShowHeroInfo(std::int32_t nHeroID, bool bIsBuy, stage::NodeComponent* shopCell) {
    HeroCommonData& data = herocommon::Data();
    data.m_pShopItemCtrl = stage::ComponentRefBase(shopCell);
    data.m_pSelHero.reset();
    data.m_nHeroID = nHeroID;
    data.m_bIsHeroRecruit = false;
    data.m_bIsBuyHero = bIsBuy;
    if (!IsShow()) SetVisible(true);
    Refresh(true);
    ShowPhoto();
}

void HeroCommonLogic::ShowHeroInfo(const std::shared_ptr<CHero>& hero, bool bIsRecruit) {
    if (!hero) return;
    HeroCommonData& data = herocommon::Data();
    data.m_pSelHero = hero;
    data.m_nHeroID = hero->ID();
    data.m_bIsBuyHero = false;
    data.m_pShopItemCtrl.Reset();
    data.m_bIsHeroRecruit = bIsRecruit;
    if (!IsShow()) SetVisible(true);
    RefreshEx(true);
    ShowPhoto();
}

void HeroCommonLogic::ShowPhoto() {
    HeroCommonData& data = herocommon::Data();
    HeroCommonUI* ui = GetUI();
    stage::ImageSprite* picBg = ui ? ui->GetSprite_HeroPicBgObject() : nullptr;
    data.ShowHeroPhotoModel(picBg ? picBg->Node() : nullptr, nullptr);
    data.ResetPhotoModelAngle();
    // The drag area in front of the model turns it.
    stage::ImageSprite* area = ui ? ui->GetSprite_TouchMoveObject() : nullptr;
    if (TouchMove* drag = area ? area->Node()->GetComponent<TouchMove>() : nullptr) drag->SetCurShowHeroPhoto(data.HeroPhoto());
}

void HeroCommonLogic::ShowWineHouse(std::int32_t nSlot) {
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetShopHeroByIndex(nSlot);
    if (!hero) {
        // Hidden again, which also gives the scene its own lighting back.
        if (!IsShow()) SetVisible(false);
        return;
    }
    herocommon::Data().m_nCurSelIndex = nSlot;
    ShowHeroInfo(hero, true);
}

// ---- the two forms

void HeroCommonLogic::Refresh(bool bReset) {
    HeroCommonData& data = herocommon::Data();
    const CHeroPair* row = herocommon::HeroRow(data.m_nHeroID);
    if (row == nullptr || GetUI() == nullptr) return;
    RefreshHeroInfo(*row);
    // The numbers of a hero made from the row; its ranges read "???".
    const std::unique_ptr<CHero> made = CHero::Make();
    GameHeroMgr::CreateHeroPair(made.get(), data.m_nHeroID);
    RefreshAttribute(*made, row);
    RefreshXiuWei(nullptr);
    RefreshBtnShow(data.m_bIsBuyHero, data.m_nHeroID, data.m_bIsHeroRecruit);
    RefreshSkill(*row);
    if (bReset) data.ResetPhotoModelAngle();
}

void HeroCommonLogic::RefreshEx(bool bReset) {
    HeroCommonData& data = herocommon::Data();
    const std::shared_ptr<CHero> hero = data.m_pSelHero;
    if (!hero || GetUI() == nullptr) return;
    if (const CHeroPair* row = herocommon::HeroRow(hero->ID())) RefreshHeroInfo(*hero, *row);
    RefreshAttribute(*hero, nullptr);
    RefreshXiuWei(hero.get());
    RefreshBtnShow(data.m_bIsBuyHero, data.m_nHeroID, data.m_bIsHeroRecruit);
    RefreshSkill(*hero);
    if (bReset) data.ResetPhotoModelAngle();
}

// ---- the button rows

void HeroCommonLogic::RefreshBtnShow(bool bIsBuy, std::int32_t nHeroID, bool bIsRecruit) {
    HeroCommonUI* ui = GetUI();
    if (ui == nullptr) return;
    std::string from;
    if (const auto& codex = CTuJianTable::Instance()) {
        if (const auto row = codex->GetTuJianItemPair(eTuJian_Type::eType_Hero, nHeroID))
            from = row->m_strDesc;
    }
    herocell::Show(ui->GetHeroFromObject(), !bIsBuy && !bIsRecruit && !from.empty());
    herocell::SetText(ui->GetLabel_FromObject(), from);
    herocell::Show(ui->GetHeroBuyObject(), bIsBuy);
    if (bIsBuy) RefreshShopPrice();
    herocell::Show(ui->GetHeroRecruitObject(), bIsRecruit);
    if (bIsRecruit) RefreshRecruitPrice();
}

void HeroCommonLogic::RefreshShopPrice() {
    HeroCommonUI* ui = GetUI();
    const std::int32_t nPrice = herocommon::ShopPrice(herocommon::Data().CurShopItemCtrl());
    stage::TextLabel* label = ui->GetLabel_BuyGoldObject();
    herocell::Show(label, nPrice > 0);
    if (nPrice > 0) herocell::SetText(label, std::to_string(nPrice));
}

void HeroCommonLogic::RefreshRecruitPrice() {
    HeroCommonUI* ui = GetUI();
    const std::shared_ptr<CHero>& hero = herocommon::Data().m_pSelHero;
    const auto& qualities = CQualityTable::Instance();
    const auto quality = hero && qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    if (!quality) return;
    const std::int32_t nMoney = quality->m_nMprice;
    const std::int32_t nSilver = quality->m_nSprice;
    stage::TextLabel* label = ui->GetLabel_RecruitObject();
    herocell::Show(label, nMoney > 0 || nSilver > 0);
    herocell::SetText(label, std::to_string(nMoney > 0 ? nMoney : nSilver));
    herocell::Show(ui->GetSprite_MoneyIconObject(), nMoney > 0);
    herocell::Show(ui->GetSprite_SliverIconObject(), nSilver > 0);
}

// ---- hero info, attributes, cultivations

void HeroCommonLogic::RefreshHeroInfo(const CHeroPair& row) {
    HeroCommonUI* ui = GetUI();
    herocell::SetText(ui->GetLabel_NameObject(), HeroLogicCommon::GetHeroColorName(row.m_nID, row.GetMinQuality()));
    herocell::SetText(ui->GetLabel_LvObject(), "");
    herocell::SetText(ui->GetLabel_ValueObject(), "");
    herocell::Show(ui->GetSlider_HeroLevelUpObject(), false);
    herocommon::ShowStars(ui->GetHeroBaseStarObject());
    herocell::SetText(ui->GetLabel_WuXinObject(), row.GetWuXing());
}

void HeroCommonLogic::RefreshHeroInfo(const CHero& hero, const CHeroPair& row) {
    HeroCommonUI* ui = GetUI();
    herocell::SetText(ui->GetLabel_NameObject(), HeroLogicCommon::GetHeroColorName(row.m_nID, hero.GetQuality()));
    herocell::SetText(ui->GetLabel_LvObject(),
                      LogicCommon::TableFormat(eEnumType_SpeWeaponNameInfo, hero.GetLevel(), ""));
    stage::ValueSlider* bar = ui->GetSlider_HeroLevelUpObject();
    herocell::Show(bar, true);
    herocell::ShowLevelProgress(bar, ui->GetLabel_ValueObject(), hero);
    herocommon::ShowStars(ui->GetHeroBaseStarObject());
    herocell::SetText(ui->GetLabel_WuXinObject(), stage::FloatToString(hero.GetWuXing()));
}

void HeroCommonLogic::RefreshAttribute(const CHero& hero, const CHeroPair* row) {
    HeroCommonUI* ui = GetUI();
    for (const herocommon::AttrLabel& l : herocommon::kAttrLabels) {
        const bool bRange = row != nullptr && !row->IsSameAttr(l.attr);
        herocell::SetText((ui->*l.label)(), bRange ? kRangeText : LogicCommon::GetAbbrNumber(hero.GetAttribute(l.attr)));
    }
    const CHeroPair* speedRow = row != nullptr ? row : herocommon::HeroRow(hero.ID());
    herocell::SetText(ui->GetLabel_SkillSpeedObject(), stage::FloatToString(speedRow ? speedRow->m_fSpeed : 0.0f));
}

void HeroCommonLogic::RefreshXiuWei(const CHero* hero) {
    HeroCommonUI* ui = GetUI();
    const CHeroPair* row = hero == nullptr ? herocommon::HeroRow(herocommon::Data().m_nHeroID) : nullptr;
    for (const herocommon::XiuWeiLabel& l : herocommon::kXiuWeiLabels) {
        std::string text = "0";
        if (hero != nullptr) text = std::to_string(hero->GetHeroInfo().GetXiuWei(l.slot));
        else if (row != nullptr) text = row->GetXiuWeiString(l.slot);
        herocell::SetText((ui->*l.label)(), text);
    }
}

// ---- the skill cells

stage::SceneNode* HeroCommonLogic::SkillCell(std::int32_t nIndex) const {
    HeroCommonUI* ui = GetUI();
    if (ui == nullptr) return nullptr;
    switch (nIndex) {
        case 0: return NodeOf(ui->GetSkillItem1Object());
        case 1: return NodeOf(ui->GetSkillItem2Object());
        case 2: return NodeOf(ui->GetSkillItem3Object());
        case 3: return NodeOf(ui->GetSkillItem4Object());
        default: return nullptr;
    }
}

void HeroCommonLogic::RefreshSkill(const CHeroPair& row) {
    for (std::int32_t i = 0; i < kSkillCells; ++i) {
        stage::SceneNode* cell = SkillCell(i);
        if (cell == nullptr) continue;
        const std::int32_t nSkillID = row.GetDefineSkillByIndex(i);
        cell->SetName(std::to_string(nSkillID));
        cell->SetActive(nSkillID > 0);
        if (nSkillID > 0) herocommon::FillSkillCell(cell, nSkillID);
    }
}

void HeroCommonLogic::RefreshSkill(const CHero& hero) {
    for (std::int32_t i = 0; i < kSkillCells; ++i) {
        stage::SceneNode* cell = SkillCell(i);
        if (cell == nullptr) continue;
        const std::int64_t nSkillID = hero.GetSelSkill(herocommon::kHeroSkillSlots[static_cast<std::size_t>(i)]);
        cell->SetName(std::to_string(nSkillID));
        herocommon::FillSkillCell(cell, nSkillID);
    }
}

// ---- buttons

void HeroCommonLogic::Button_CloseOnButtonClick(stage::SceneNode*) { SetVisible(false); }

void HeroCommonLogic::Button_RecruitOnButtonClick(stage::SceneNode*) { TryWineHouseHeroRecruit(); }

void HeroCommonLogic::Button_BuyHeroOnButtonClick(stage::SceneNode*) {
    if (HeroShopCell* cell = herocommon::Data().CurShopItemCtrl()) cell->Button_ByItemOnButtonClick(nullptr);
}

void HeroCommonLogic::SkillItemOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    // A player-made skill's id is no item id: no tips.
    std::int32_t nID = 0;
    if (!stage::TryParseInt32(obj->Name(), nID) || nID < 1) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(nID, 0, 1);
}

void HeroCommonLogic::TryWineHouseHeroRecruit() {
    // The grant may come after the screen is gone: the answer finds it.
    GameHeroMgr::Instance().TryHeroRecruit(herocommon::Data().m_nCurSelIndex, [](const GameHeroMgr::HeroPtr& hero) {
        if (HeroCommonLogic* screen = GetInstance()) screen->TryWineHouseHeroRecruitCallBack(hero);
    });
}

void HeroCommonLogic::TryWineHouseHeroRecruitCallBack(const std::shared_ptr<CHero>&) {
    SetVisible(false);
    UIUpdate::Instance().NeedUpdateUI(true);
}
