// The item tips screen: its set-up, its two layouts, the openings on a held
// item and on an item by table id, the equipment detail text and the
// dirty-screen refresh.

#include <climits>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CTreasureBox.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/CTuJianTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Data/eDBType.h"

namespace {

using itemtipsparts::BagCount;
using itemtipsparts::Colour;
using itemtipsparts::EffectFor;
using itemtipsparts::Role;
using itemtipsparts::SetText;
using itemtipstext::Text;
using uicommoncell::SetShown;

// The child type of a skill that may be used with every weapon.
constexpr std::int32_t kAnyWeaponChildType = 8;
// An active skill.
constexpr std::int32_t kActiveSkill = 1;
// The codex kinds.
constexpr std::int32_t kFirstTuJianType = 1;
constexpr std::int32_t kLastTuJianType = 7;
// The item ids that are real items.
constexpr std::int32_t kLastItemID = 65534;

// The bag screen while it is shown: the tips select and find its cells only
// then.
StoreLogic* ShownBag() {
    StoreLogic* bag = StoreLogic::GetInstance();
    return bag != nullptr && bag->IsShow() ? bag : nullptr;
}
// The hero manager's skill texts in the tips' forms: the bonuses untitled,
// in lines and without colour; the relations of both kinds in lines, titled
// in the bag's wording; a custom skill's trick text.
std::string SkillAddProInfo(std::int64_t lSkillID) {
    return GameHeroMgr::Instance().GetSkillAddProInfo(lSkillID, false, 0, 0, false, false);
}
std::string SkillKeZhiInfo(std::int64_t lSkillID) {
    return GameHeroMgr::GetSkillKeZhiInfo(false, lSkillID, false, true, true, true, true);
}
std::string CustomTrickAddProInfo(std::int64_t lOnlyID) {
    return GameHeroMgr::GetCustomTrickAddProInfoEx(lOnlyID, false, false);
}

// Skill ids arrive as 64-bit numbers because a custom skill's unique id may take their place. The
// range is checked before narrowing: 4294967301 would otherwise wrap to 5 and find an unrelated
// table row. Ids outside the range, and a table that is not loaded, give null.
std::shared_ptr<const CSkillPair> SkillRow(std::int64_t nId) {
    const auto& skills = CSkillTable::Instance();
    if (!skills || nId < 1 || nId > INT32_MAX) return nullptr;
    return skills->GetSkillPair(static_cast<std::int32_t>(nId));
}

std::string SpeWeaponText(const CSkillPair& skill) {
    return TableCommon::Instance().GetSpeWeaponAddProInfo(&skill, false, false);
}

std::string HeroSpeSkillText(std::int32_t nSkillID) {
    const auto& heroes = CHeroTable::Instance();
    return heroes ? heroes->GetHeroSpeSkillInfo(nSkillID, true, false) : std::string();
}

bool AdventureOpen() {
    const std::shared_ptr<CMainRole> role = Role();
    return role != nullptr && role->IsOpenAdventure();
}

}  // namespace

// ---- set-up and lifecycle

void ItemInfoTipsLogic::InitLogic(const std::string& strRootName) {
    // The base set-up comes first, and InitData last. Both redraw rows share one callback that
    // ends in Refeash. The callback receives the base type, so the cast makes it do nothing for
    // any other screen.
    Logic::InitLogic(strRootName);
    UIUpdate& update = UIUpdate::Instance();
    const auto refresh = [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<ItemInfoTipsLogic*>(logic)) screen->Refeash();
    };
    update.SetRedrawCall(kRedrawRow, refresh);
    update.SetRedrawCall(UIUpdate::kPendingTipsRow, refresh);
    // A stored index of 0 or more counts as pending work. HideWhenGone and UpdateBagIndex leave
    // such an index behind when they close the tips.
    update.SetPendingTipsTest([](Logic& logic) {
        auto* screen = dynamic_cast<ItemInfoTipsLogic*>(&logic);
        return screen != nullptr && screen->RefreshIndex() >= 0;
    });
    InitData();
}

void ItemInfoTipsLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_ItemInfoTipsUI = stage::ComponentRef<ItemInfoTipsUI>(ItemInfoTipsUI::Attach(*root));
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    // The handlers capture this screen by plain pointer, so they may only be called while the
    // screen exists.
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); },
         PressSlot::OnBtnCloseWindowPress},
        {NodeOf(ui->GetButton_UseObject()), [this](stage::SceneNode* o) { Button_UseOnButtonClick(o); }},
        {NodeOf(ui->GetButton_ItemSellObject()), [this](stage::SceneNode* o) { Button_ItemSellOnButtonClick(o); }},
        {NodeOf(ui->GetButton_QuickSellObject()), [this](stage::SceneNode* o) { Button_QuickSellOnButtonClick(o); }},
        {NodeOf(ui->GetButton_IntensifyCloseObject()),
         [this](stage::SceneNode* o) { Button_IntensifyCloseOnButtonClick(o); }},
        {NodeOf(ui->GetButton_EquipIntensifyOKObject()),
         [this](stage::SceneNode* o) { Button_EquipIntensifyOKOnButtonClick(o); }},
        {NodeOf(ui->GetEquipNeedItemObject()), [this](stage::SceneNode* o) { EquipNeedItemOnButtonClick(o); }},
    });
    InitEquipIntensifyAnim();
    SetEquipIntensifyVisable(false, false);
    // The panel's position from the layout is saved here, before SetItemVisable first moves the
    // panel. Read any later, it could be the normal position, and the two layouts would then
    // coincide.
    if (stage::SceneNode* panel = ui->GetItemTipsInfoObject()) vecPackShowPos = panel->GetPlacement().LocalPosition();
    vecNormalShowPos = stage::Vector3(0.0f, 40.0f, 0.0f);
}

// Opening always starts with the intensify panel closed. Hiding drops the selected hero, leaves
// the level-up page and stops the item effect, but it does not reset m_pCurCharItem here.
void ItemInfoTipsLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) {
        SetEquipIntensifyVisable(false, false);
        return;
    }
    m_pCurSelHero.reset();
    m_bEquipLevelUpPage = false;
    ShowItemEff(false);
}

// Sets the shown item and its unique id together, so that the two always agree. The id must be
// read before the move, which empties pItem. No item gives id 0, the same value that an item
// opened by table id has.
void ItemInfoTipsLogic::CurICharItem(std::shared_ptr<CCharItem> pItem) {
    m_nLastOnlyID = pItem ? pItem->nOnlyInt : 0;
    m_pCurCharItem = std::move(pItem);
}

// Finds the cell's controller, or adds one the first time, so callers need no set-up of their own.
// The result is null only when the screen or its cell is absent.
StoreItemCtrl* ItemInfoTipsLogic::IconCell() const {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::SceneNode* cell = ui ? NodeOf(ui->GetItemInfoObject()) : nullptr;
    if (cell == nullptr) return nullptr;
    if (auto* ctrl = cell->GetComponent<StoreItemCtrl>()) return ctrl;
    return cell->AddComponent<StoreItemCtrl>();
}

// Switches between the two layouts: true shows the backgrounds and the close button with the panel
// at its normal position, false hides them and puts the panel back where the layout had it.
void ItemInfoTipsLogic::SetItemVisable(bool bVisable) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    SetShown(NodeOf(ui->GetSprite_ItemCommonBGObject()), bVisable);
    SetShown(NodeOf(ui->GetSprite_ItemTipsBgObject()), bVisable);
    SetShown(NodeOf(ui->GetButton_CloseObject()), bVisable);
    if (stage::SceneNode* panel = ui->GetItemTipsInfoObject())
        panel->GetPlacement().SetLocalPosition(bVisable ? vecNormalShowPos : vecPackShowPos);
}

void ItemInfoTipsLogic::SetOperationGrid(bool bShow) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    SetShown(ui ? NodeOf(ui->GetItemOperationInfoObject()) : nullptr, bShow);
}

// Empties the tips for an opening without an item. The level label is hidden as well as emptied,
// and SetLevelLabel shows it again for the next piece of equipment.
void ItemInfoTipsLogic::ClearShowItemInfo() {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    if (StoreItemCtrl* cell = IconCell()) {
        UICommon::ClearItemIcon(cell->Node(), true, false);
        cell->HideEquipGem();
    }
    if (stage::TextLabel* level = ui->GetItem_DecObject()) {
        level->SetText({});
        SetShown(level->Node(), false);
    }
    for (stage::TextLabel* label : {ui->GetLabel_ItemTypeObject(), ui->GetLabel_EuipDetailInfoObject(),
                                    ui->GetLabel_MoneyObject(), ui->GetLabel_ItemExchangeInfoObject(),
                                    ui->GetLabel_ItemWarmObject()}) {
        SetText(label, {});
    }
    SetOperationGrid(false);
}

void ItemInfoTipsLogic::ShowItemEff(bool bShow) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::SceneNode* eff = ui ? NodeOf(ui->GetSprite_ItemEffObject()) : nullptr;
    if (eff == nullptr) return;
    eff->SetActive(bShow);
    if (auto* ctrl = eff->GetComponent<UIEffectCtrl>()) {
        // The controller is switched off in both cases and enabled again only for showing, so a
        // repeated call with true passes through the off state first.
        uicommoncell::SwitchOff(*ctrl);
        if (bShow) ctrl->SetEnabled(true);
    }
}

// ---- the openings

void ItemInfoTipsLogic::OpenOn(std::shared_ptr<CCharItem> pItem, ItemShowType eShowType, std::shared_ptr<CHero> pHero,
                               bool bShowStoreItem) {
    // The item, show type and hero are set before the screen becomes visible. Opening does not
    // clear the hero, only hiding does, so the value set here survives SetVisible(true).
    CurICharItem(std::move(pItem));
    m_eCurShowType = eShowType;
    m_pCurSelHero = std::move(pHero);
    // A screen that is already open is not opened again, because SetVisible(true) would close the
    // intensify panel on every refresh.
    if (!IsShow()) SetVisible(true);
    SetItemVisable(bShowStoreItem);
}

void ItemInfoTipsLogic::RefeashItemInfo(std::shared_ptr<CCharItem> pItem, ItemShowType eShowType,
                                        std::shared_ptr<CHero> pHero, bool bReset, bool bShowStoreItem) {
    // Remembered so that Refeash can repeat the opening in the same layout.
    m_bShowStoreItemTips = bShowStoreItem;
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr || ui->GetItemInfoObject() == nullptr) return;
    const std::int64_t lOnlyID = pItem ? pItem->nOnlyInt : 0;
    // Drops the chosen materials when another item comes up, or when both selection containers
    // hold something. With a last id of 12, item 15 clears them and item 12 does not by itself,
    // and a last id of 0 skips the comparison. This must precede OpenOn, which overwrites
    // m_nLastOnlyID.
    if ((m_nLastOnlyID != 0 && lOnlyID != m_nLastOnlyID) || (!m_lstSelItem.empty() && !m_dicEquipLevelUp.empty()))
        ClearAllSelObj();
    // OpenOn takes pItem by move, so this copy is the one to use from here on.
    const std::shared_ptr<CCharItem> item = pItem;
    OpenOn(std::move(pItem), eShowType, std::move(pHero), bShowStoreItem);
    if (!item) {
        ClearShowItemInfo();
        return;
    }

    if (StoreItemCtrl* cell = IconCell()) {
        const std::shared_ptr<CMainRole> role = Role();
        // With equipment gems open, the cell draws the item through its own set-up. Otherwise only
        // the basic icon is drawn and the gem marks are hidden, since the cell is reused from one
        // item to the next.
        if (role != nullptr && role->m_bOpenEquipGem) {
            cell->InitItemData(item, ItemShowType::eType_StorePack, false, false, true, false);
        } else {
            UICommon::SetItemBaseIcon(cell->Node(), static_cast<std::uint16_t>(item->m_nItemID), item.get(),
                                      EffectFor(item->m_nQuality), false, true, false, true, false);
            cell->HideEquipGem();
        }
    }
    const StoreLogic* bag = StoreLogic::GetInstance();
    // The operation buttons belong to items in the bag: they are hidden in the store layout and
    // while the bag is in its giving state. A bag screen that does not exist counts as not giving.
    SetOperationGrid(!bShowStoreItem && !(bag != nullptr && bag->Give()));

    const auto row = uicommoncell::ItemRow(item->m_nItemID);
    if (!row) return;
    SetLevelLabel(*item, *row);
    SetTypeLabel(*item, *row);

    bool bBoxPosKnown = false;
    stage::TextLabel* detail = ui->GetLabel_EuipDetailInfoObject();
    // Equipment gets the full property text only for show types up to eType_WishTreeEquip. Later
    // show types, and everything that is not equipment, use the description text.
    if (row->IsEquip() && eShowType <= ItemShowType::eType_WishTreeEquip) {
        RefeashEquipDetailInfo(item.get(), detail, false, false, m_pCurSelHero, bReset, false, false, true, true);
        if (detail != nullptr) detail->SetColour(stage::Colour::White());
    } else if (!SetDescText(*row, bBoxPosKnown)) {
        // SetDescText has already written what it could. On false the price, the exchange count
        // and the buttons are left as they are.
        return;
    }
    // Only a fresh opening scrolls back to the start. Refeash passes false, so a redraw leaves the
    // player's place in a long text alone.
    if (bReset && detail != nullptr) UICommon::SetScrollViewInitPos(detail->Node(), false);

    if (stage::TextLabel* price = ui->GetLabel_MoneyObject()) {
        SetShown(price->Node(), false);
        if (item->m_nPrice > 0) price->SetText(std::to_string(item->m_nPrice));
    }
    SetSkillActLabel(*row);
    if (stage::TextLabel* exchange = ui->GetLabel_ItemExchangeInfoObject()) {
        // The hint appears only while the bag holds too few: with 10 needed, 3 held shows it with
        // both numbers, and 10 held hides it. Items that need no number never show it.
        const std::int32_t held = BagCount(item->m_nItemID);
        const bool bNeed = row->m_nNeedNumber > 0 && held < row->m_nNeedNumber;
        SetShown(exchange->Node(), bNeed);
        if (bNeed) exchange->SetText(Text(eEnumType_ExchangeNeedInfo, held, row->m_nNeedNumber));
    }
    SetOperationButtons(*row, bBoxPosKnown);
}

// Shows an item known only by its table id, such as one the player does not hold. A temporary
// CCharItem stands for it, so the label and equipment methods work as they do for a held item, but
// selling and using are switched off.
void ItemInfoTipsLogic::RefeashItemInfo(std::uint16_t ustItemID, std::int32_t nItemCnt, ItemShowType eShowType,
                                        std::shared_ptr<CHero> pHero, bool bReset, bool bShowStoreItem,
                                        bool bRandQuality, bool bShowBagCount, bool bItemWarm) {
    m_bShowStoreItemTips = bShowStoreItem;
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr || ui->GetItemInfoObject() == nullptr) return;
    // The new item has id 0, so any held item shown before counts as a change and its selection is
    // dropped. As in the other opening, this must happen before OpenOn.
    if (m_nLastOnlyID != 0 || (!m_lstSelItem.empty() && !m_dicEquipLevelUp.empty())) ClearAllSelObj();
    const auto row = uicommoncell::ItemRow(ustItemID);
    auto item = std::make_shared<CCharItem>(std::string(), eDB_CharItem, nullptr);
    // Id 0 marks the item as not held. CurICharItem copies it to m_nLastOnlyID, which lets the
    // next opening skip its comparison of ids.
    item->nOnlyInt = 0;
    item->m_nItemID = ustItemID;
    item->m_nItemCount = nItemCnt;
    // The quality is the table's first one only when the caller asks for it and the row exists. In
    // all other cases it is 1.
    item->m_nQuality = bRandQuality && row ? row->GetFirstQuality() : 1;
    OpenOn(item, eShowType, std::move(pHero), bShowStoreItem);

    if (StoreItemCtrl* cell = IconCell()) {
        cell->HideEquipGem();
        UICommon::SetItemBaseIcon(cell->Node(), ustItemID, item->m_nQuality, nItemCnt, EffectFor(item->m_nQuality),
                                  false, bShowBagCount, true, false, false, false, false);
    }
    // Without a table row only the icon can be drawn. The icon call above needs just the id,
    // quality and count.
    if (!row) return;
    SetLevelLabel(*item, *row);
    SetSkillActLabel(*row);
    SetTypeLabel(*item, *row);

    stage::TextLabel* detail = ui->GetLabel_EuipDetailInfoObject();
    if (row->IsEquip() && eShowType <= ItemShowType::eType_WishTreeEquip) {
        RefeashEquipDetailInfo(item.get(), detail, false, false, m_pCurSelHero, bReset, false, false, true, true);
        if (detail != nullptr) detail->SetColour(stage::Colour::White());
    } else if (detail != nullptr) {
        std::string text = kDescColor + row->strDesc() + "\n\n" + kWhiteColor;
        // An item that is exchanged for a skill shows that skill's bonuses. Failing that, an item
        // that is itself a skill adds its hero text, relations and bonuses. An exchange for
        // anything else adds nothing more.
        if (row->m_nExChangeItemID > 0 || row->IsSkill()) {
            const auto target = uicommoncell::ItemRow(row->m_nExChangeItemID);
            if (target && target->IsSkill()) {
                text += SkillAddProInfo(target->m_nID);
            } else if (row->IsSkill()) {
                text += HeroSpeSkillText(row->m_nID);
                const std::string relation = SkillKeZhiInfo(row->m_nID);
                if (!relation.empty()) text += relation + "\n";
                text += SkillAddProInfo(row->m_nID);
            }
        }
        detail->SetText(text);
    }

    SetOperationGrid(false);
    SetShown(NodeOf(ui->GetLabel_ItemExchangeInfoObject()), false);
    SetText(ui->GetLabel_MoneyObject(), std::to_string(item->m_nPrice));
    if (stage::TextLabel* warm = ui->GetLabel_ItemWarmObject()) {
        std::string text;
        const std::int32_t nKind = row->GetTuJianType();
        // The source hint needs the caller's wish, a codex kind from 1 to 7 and a codex entry. If
        // one is absent the label receives an empty text, which also removes the hint of the item
        // shown before.
        if (bItemWarm && nKind >= kFirstTuJianType && nKind <= kLastTuJianType) {
            const auto& codex = CTuJianTable::Instance();
            const auto entry = codex ? codex->GetTuJianItemPair(static_cast<eTuJian_Type>(nKind), ustItemID) : nullptr;
            if (entry) text = Text(eEnumType_HeroGetWayInfo, entry->m_strDesc);
        }
        warm->SetText(text);
    }
    SetShown(NodeOf(ui->GetButton_ItemSellObject()), false);
    SetShown(NodeOf(ui->GetButton_UseObject()), false);
}

// ---- the labels

std::int32_t ItemInfoTipsLogic::ShownEquipLevel(const CCharItem& item, const CItemPair& row) {
    const auto& equips = CEquipTable::Instance();
    const auto equip = equips ? equips->GetEquipPair(row.m_nID) : nullptr;
    const std::shared_ptr<CMainRole> role = Role();
    const bool bSpeWeapon = equip && equip->m_bIsSpeWeapon && role != nullptr && role->IsOpenSpeWeapon();
    // Suit equipment, and special weapons once the player has that feature open, show the item's
    // own level. Other equipment shows the fixed level from its table row, and an item without
    // such a row shows 1. A plain sword with table level 20 thus shows 20 whatever its m_nLevel
    // says.
    if (row.IsSuit() || bSpeWeapon) return item.m_nLevel;
    return equip ? equip->m_nlevel : 1;
}

void ItemInfoTipsLogic::SetLevelLabel(const CCharItem& item, const CItemPair& row) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::TextLabel* level = ui ? ui->GetItem_DecObject() : nullptr;
    if (level == nullptr) return;
    // The number is written for every item, but the label is visible for equipment only.
    SetShown(level->Node(), row.IsEquip());
    level->SetText(std::to_string(ShownEquipLevel(item, row)));
}

void ItemInfoTipsLogic::SetTypeLabel(const CCharItem& item, const CItemPair& row) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::TextLabel* type = ui ? ui->GetLabel_ItemTypeObject() : nullptr;
    if (type == nullptr) return;
    // A custom skill takes its type from the player's own record, found by the item's unique id,
    // not from the item table. The text is empty when that record or the skill table is absent.
    if (row.IsCustomSkill()) {
        const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(item.nOnlyInt);
        const auto& skills = CSkillTable::Instance();
        type->SetText(skill != nullptr && skills ? skills->GetChildTypeShow(skill->nChildType) : std::string());
    } else if (row.IsEquip()) {
        type->SetText(row.strEquipShow());
    } else {
        type->SetText(row.strShow());
    }
}

void ItemInfoTipsLogic::SetSkillActLabel(const CItemPair& row) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::TextLabel* act = ui ? ui->GetLabel_SkillActObject() : nullptr;
    if (act == nullptr) return;
    // Items that are not skills get an empty text, so nothing remains from a skill shown earlier.
    const auto skill = row.IsSkill() ? SkillRow(row.m_nID) : nullptr;
    act->SetText(skill ? LogicCommon::GetSkillActString(skill.get()) : std::string());
}

// The attribute, special-weapon, relation and trick texts of a table skill
// item, in that order of blocks.
std::string ItemInfoTipsLogic::SkillItemText(const CItemPair& row) const {
    const auto skill = SkillRow(row.m_nID);
    if (!skill) return {};
    std::string out;
    // The effect title is written only for an active skill whose effect text is not empty, so the
    // title never stands alone.
    if (static_cast<std::int32_t>(skill->m_eSkillType) == kActiveSkill) {
        const std::string spe = SkillLogicCommon::GetSkillSpeProInfo(skill.get(), 1, true, 0, 0);
        if (!spe.empty())
            out += stage::Format("{0}{1}{2}[-]", kTitleColor, LogicCommon::TableString(eEnumType_SkillEffectTitle), spe) +
                   "\n";
    }
    out += HeroSpeSkillText(skill->m_nID);
    const std::string relation = SkillKeZhiInfo(skill->m_nID);
    if (!relation.empty()) out += relation + "\n";
    // The bonuses are looked up by the shown item's unique id, while the other blocks use the
    // table row. CurICharItem must therefore have run for this item before the text is built.
    out += SkillAddProInfo(m_nLastOnlyID) + "[-]";
    out += SpeWeaponText(*skill);
    if (AdventureOpen()) {
        // The relation text decides the spacing: when there is one, the trick text is set off by a
        // further line break.
        if (!relation.empty()) out += "\n";
        out += TableCommon::GetTrickAddProInfo(skill.get(), {}, false, false);
    }
    return out;
}

// The same blocks from the player's custom skill with the shown item's
// unique id; without the record only the relation and attribute texts.
std::string ItemInfoTipsLogic::CustomSkillItemText() const {
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_nLastOnlyID);
    std::string out;
    if (skill != nullptr && skill->nSkillType == kActiveSkill) {
        const std::string spe = SkillLogicCommon::GetSkillSpeProInfo_Custom(skill, 1, true, 0, 0);
        if (!spe.empty())
            out += stage::Format("{0}{1}{2}[-]", kTitleColor, LogicCommon::TableString(eEnumType_SkillEffectTitle), spe) +
                   "\n";
    }
    if (skill != nullptr) {
        const auto& heroes = CHeroTable::Instance();
        if (heroes) out += heroes->GetHeroSpeSkillInfo_Custom(&skill->mapSpeHeroPro, true);
    }
    const std::string relation = SkillKeZhiInfo(m_nLastOnlyID);
    if (!relation.empty()) out += relation + "\n";
    out += SkillAddProInfo(m_nLastOnlyID) + "[-]";
    // The remaining blocks read the skill record itself, so without one the text ends here.
    if (skill == nullptr) return out;
    // A custom skill has no table row of its own, so the special weapon text comes from the table
    // skill whose id is in nSkillIcon.
    if (const auto icon = SkillRow(skill->nSkillIcon)) out += SpeWeaponText(*icon);
    if (AdventureOpen()) {
        if (!relation.empty()) out += "\n";
        out += CustomTrickAddProInfo(m_nLastOnlyID);
    }
    return out;
}

// Writes the description, then the skill or equipment texts that suit the item. It returns false
// only when an exchange leads to a skill item without a skill row, and the caller then stops.
// bBoxPosKnown is only ever set to true here, so the caller must start it as false.
bool ItemInfoTipsLogic::SetDescText(const CItemPair& row, bool& bBoxPosKnown) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::TextLabel* detail = ui ? ui->GetLabel_EuipDetailInfoObject() : nullptr;
    if (detail == nullptr) return true;
    std::string text;
    if (row.IsCustomSkill()) {
        text = GameCustomSkillMgr::GetInstance().GetCustomSkillDesc(m_nLastOnlyID, kPlainColor, true);
    } else {
        text = kPlainColor + row.strDesc() + "[-]";
        const std::shared_ptr<CMainRole> role = Role();
        const CTreasureBox* box = nullptr;
        // The order of the tests matters: the player is checked for null before being asked for
        // the box. Only a player who has this very box gets its position added.
        if (CommonXML::Instance().IsTreasureBoxItem(row.m_nID) && role != nullptr && role->IsHaveTreasureBox(row.m_nID))
            box = role->GetTreasureBoxData();
        if (box != nullptr) {
            const auto& stations = CStationTable::Instance();
            const auto station = stations ? stations->GetStationPair(box->m_nStationID) : nullptr;
            // An unknown station leaves the name empty but still passes the coordinates, so a
            // missing table does not suppress the line by itself.
            const std::string where =
                Text(eEnumType_TreasureBoxPosInfo, station ? station->m_strName : std::string(), box->m_nPosX,
                            box->m_nPosY);
            if (!where.empty()) {
                text += "\n" + where;
                // SetOperationButtons reads this to take away the use button once the position is
                // already in the text.
                bBoxPosKnown = true;
            }
        }
    }
    text += "\n";

    // Exchange ids count from 1 to 65534, so 0 and 65535 mean no exchange. This is narrower than
    // the opening by table id, which asks only for an id above 0.
    const bool bExchange = row.m_nExChangeItemID >= 1 && row.m_nExChangeItemID <= kLastItemID;
    // The exchange and skill case comes first and excludes the ones after it. Within it, a target
    // that is a skill wins over the item's own skill texts. An exchange for something else adds
    // text only if the item is itself a skill.
    if (bExchange || row.IsSkill()) {
        const auto target = bExchange ? uicommoncell::ItemRow(row.m_nExChangeItemID) : nullptr;
        if (target && target->IsSkill()) {
            text += SkillAddProInfo(target->m_nID);
            const auto skill = SkillRow(target->m_nID);
            // The text gathered so far is written before leaving, so the player still sees the
            // description and the bonuses.
            if (!skill) {
                detail->SetText(text);
                return false;
            }
            text += SpeWeaponText(*skill);
            const std::string relation = SkillKeZhiInfo(skill->m_nID);
            text += relation;
            if (AdventureOpen()) {
                if (!relation.empty()) text += "\n";
                text += TableCommon::GetTrickAddProInfo(skill.get(), {}, false, false);
            }
        } else if (row.IsSkill()) {
            text += SkillItemText(row);
        }
    } else if (row.IsCustomSkill()) {
        text += CustomSkillItemText();
    } else if (row.IsEquipment() && m_pCurCharItem) {
        text += m_pCurCharItem->GetEquipmentProInfo(true, false, true);
    }
    detail->SetText(text);
    return true;
}

// Chooses among the use, sell and quick-sell buttons and then lays out the grid. The table's
// button texts serve as switches too: an empty text normally means that the item has no such
// button.
void ItemInfoTipsLogic::SetOperationButtons(const CItemPair& row, bool bBoxPosKnown) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    const StoreLogic* bag = StoreLogic::GetInstance();
    const bool bQuickSell = !row.m_strSellBtnDesc.empty() && (row.IsEquip() || row.IsSkill()) && bag != nullptr &&
                            bag->IsQuickSellPage();
    SetText(ui->GetLabel_ItemUseObject(), row.m_strUseBtnDesc);
    bool bUse = !row.m_strUseBtnDesc.empty();
    // For a treasure box the position decides instead of the button text: use is offered only
    // until the position is known. Food needs both a button text and a gain in m_nAddTP or
    // m_nAddHungry.
    if (CommonXML::Instance().IsTreasureBoxItem(row.m_nID)) {
        bUse = !bBoxPosKnown;
    } else if (row.IsFood()) {
        bUse = bUse && (row.m_nAddTP > 0 || row.m_nAddHungry > 0);
    }
    SetText(ui->GetLabel_ItemSellObject(), row.m_strSellBtnDesc);
    const bool bSell = !row.m_strSellBtnDesc.empty();
    std::int32_t shown = 0;
    const struct {
        stage::SceneNode* button;
        bool show;
    } kButtons[] = {{NodeOf(ui->GetButton_UseObject()), bUse},
                    {NodeOf(ui->GetButton_ItemSellObject()), bSell},
                    {NodeOf(ui->GetButton_QuickSellObject()), bQuickSell}};
    for (const auto& b : kButtons) {
        if (b.button == nullptr) continue;
        b.button->SetActive(b.show);
        // Only buttons that exist and are shown are counted. Use and sell together give 2 and wide
        // cells, and quick-sell as the third makes them narrow. The grid is repositioned last,
        // after the buttons and the cell width are settled.
        if (b.show) ++shown;
    }
    if (stage::GridLayout* grid = ui->GetItemOperationInfoObject()) {
        grid->cellWidth = shown < 3 ? kWideCell : kNarrowCell;
        grid->Reposition();
    }
}

// ---- the equipment detail text

void ItemInfoTipsLogic::RefeashEquipDetailInfo(const CCharItem* pItem, stage::TextLabel* pTextLable, bool /*bShowNext*/,
                                               bool bSHowName, std::shared_ptr<CHero> pHero, bool bReset,
                                               bool bOneLine, bool bIsSkillWeapon, bool bShowColor, bool bShowDesc) {
    if (pItem == nullptr || GetItemInfoTipsUI() == nullptr || pTextLable == nullptr) return;
    // The hero becomes the selected one even if the equipment row is then not found and the label
    // stays unchanged.
    m_pCurSelHero = pHero;
    bool bHasEquipRow = false;
    // The row must be looked up in the table that fits the item: suit equipment by item id and
    // level, other equipment by item id. Without a row the method leaves the label's old text
    // alone.
    if (pItem->m_nSuitID < 1) {
        const auto& equips = CEquipTable::Instance();
        bHasEquipRow = equips && equips->GetEquipPair(pItem->m_nItemID) != nullptr;
    } else {
        const auto& suits = CSuitEquipTable::Instance();
        bHasEquipRow = suits && suits->GetSuitEquipPairByLevel(pItem->m_nItemID, pItem->m_nLevel) != nullptr;
    }
    if (!bHasEquipRow) return;

    const auto row = uicommoncell::ItemRow(pItem->m_nItemID);
    std::string text;
    if (row && bSHowName) {
        // The quality is an offset into the run of quality colours, so quality 2 takes the second
        // colour after CC_CHATCHN_HYPER_QUALITY_0.
        const std::string C = Colour(CC_CHATCHN_HYPER_QUALITY_0 + pItem->m_nQuality);
        bool bFits = true;
        // Checks a weapon against the skill in the hero's first selection slot. A custom skill
        // supplies its child type and weapon from the player's record, a table skill from its row.
        // Without a hero, or for items that are not weapons, bFits stays true.
        if (bIsSkillWeapon && pHero != nullptr && row->IsWuQi()) {
            const std::int64_t lSkill = pHero->GetSelSkill(0);
            std::int32_t nChildType = 0;
            std::int32_t nNeedWeapon = 0;
            GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
            if (custom.IsCustomSkill(lSkill)) {
                if (const CCustomSkill* skill = custom.GetCustomSkill(lSkill)) {
                    nChildType = skill->nChildType;
                    nNeedWeapon = skill->nNeedWeapon;
                }
            } else if (const auto skill = SkillRow(lSkill)) {
                nChildType = static_cast<std::int32_t>(CSkillTable::GetChildType(skill->m_strChildType));
                nNeedWeapon = skill->m_nNeedWeapon;
            }
            // Child type 8 fits every weapon. Any other type needs equal kinds: a skill that needs
            // kind 2 fits a weapon of kind 2, while kind 3 adds the warning after the name.
            bFits = nChildType == kAnyWeaponChildType || nNeedWeapon == row->m_nWeaponKind;
        }
        text += bFits ? stage::Format("{0}{1}[-]\n", C, row->GetItemName())
                      : stage::Format("{0}{1}[-]{2}{3}[-]\n", C, row->GetItemName(), Colour(CC_NotMeet_Color),
                                      LogicCommon::TableString(eEnumType_NoSkillWeapon));
        if (!bOneLine) text += "\n";
    }
    if (bShowDesc && row) {
        text += kDescColor + row->strDesc() + "[-]";
        if (!bOneLine) text += "\n";
    }
    // Name and description come first and the properties last. The call asks for base, random and
    // suit texts with titles, and for neither gems nor previews.
    text +=
        GetItemProInfo(*pItem, true, true, true, bOneLine, false, bShowColor, false, true, true, nullptr, false, false);
    pTextLable->SetText(text);
    if (bReset && pTextLable->Node() != nullptr && pTextLable->Node()->Parent() != nullptr)
        UICommon::SetScrollViewInitPos(pTextLable->Node(), false);
}

// ---- the refresh and the bag screen

void ItemInfoTipsLogic::Refeash() {
    // A pending index goes first and ends the refresh, because the item shown until now may be
    // used up. Otherwise the panels that are active are filled again from the remembered item,
    // show type, hero and layout.
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    if (m_nRefreshIndex >= 0) {
        UpdateItemShow();
        // The index is cleared only after UpdateItemShow has read it. It is cleared even if the
        // bag is not shown, so a request is tried once and does not block later refreshes.
        m_nRefreshIndex = -1;
        return;
    }
    stage::SceneNode* tips = ui->GetItemTipsInfoObject();
    if (tips != nullptr && tips->ActiveSelf())
        RefeashItemInfo(m_pCurCharItem, m_eCurShowType, m_pCurSelHero, false, m_bShowStoreItemTips);
    stage::SceneNode* panel = NodeOf(ui->GetEquipIntensifyInfoObject());
    if (panel != nullptr && panel->ActiveSelf()) RefeashIntensify();
}

void ItemInfoTipsLogic::UpdateItemShow() {
    if (StoreLogic* bag = ShownBag()) bag->ShowItemTipsInfo(m_nRefreshIndex);
}

// Gives -1 when the bag is not shown, which m_nRefreshIndex takes as nothing pending.
std::int32_t ItemInfoTipsLogic::GetCurSelIndex(const CCharItem& item) const {
    const StoreLogic* bag = ShownBag();
    return bag != nullptr ? bag->GetItemShowIndex(item) : -1;
}

// Closes the tips when none of the item is left, and stores the bag index for the next Refeash. As
// in HideWhenGone, the index is read before hiding, and a missing player counts as holding none.
void ItemInfoTipsLogic::UpdateBagIndex(const CCharItem* pItem) {
    if (pItem == nullptr) return;
    const std::shared_ptr<CMainRole> role = Role();
    if (role == nullptr || role->GetItemCount(pItem->m_nItemID) <= 0) {
        const std::int32_t nIndex = m_pCurCharItem ? GetCurSelIndex(*m_pCurCharItem) : -1;
        SetVisible(false);
        m_nRefreshIndex = nIndex;
    }
    // The redraw is requested whether or not the tips were closed, since the count may have
    // changed while some of the item remains.
    UIUpdate::Instance().NeedUpdateUI(true);
}

// ---- the buttons: the use, sell, quick-sell and intensify actions have
// their own files.

void ItemInfoTipsLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
void ItemInfoTipsLogic::Button_TrapSetOnButtonClick(stage::SceneNode* /*obj*/) {}
