/*
 * Fills one detail window from an item or a skill secret and runs the selling of that secret. Both
 * kinds of opening look up a table row first, set the icon cell and labels, choose a clip region,
 * build a list of title and text pairs, and end in FillRows, which writes the pairs into pooled
 * nodes. The sell part shares m_nSecretID and m_nSellCount: opening a secret sets them, the count
 * buttons change the count and redraw through RefreshSecretCount, and StartSellSecret checks them
 * against the player's holding before a request goes out. InitLogic has to run before anything can
 * be drawn, since it attaches the screen's controls.
 */
#include "Tervalo/Items/ItemCommonTipsLogic.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpringPanel.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemDescCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/Skills/SkillSecretNet.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEventFoodTable.h"
#include "TervaloUtil/Tables/CEventJiuTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CTuJianTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Skill type values that GetEquipDetailInfo compares with a skill row's m_eSkillType.
constexpr std::int32_t kActiveSkill = 1;
constexpr std::int32_t kInnerSkill = 4;
// Added to a quality to get its colour number: quality 2 asks CColor_Configure for colour 20.
constexpr std::int32_t kColourBase = 18;

// Accepts a null node, so callers can pass optional controls unchecked, and calls SetActive only
// when the state really changes.
void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr && node->ActiveSelf() != bShow) node->SetActive(bShow);
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// Null when the table is absent, the id is below 1 or no row has it; callers treat all three as a
// missing item. SkillRow and SecretRow keep the same rule.
std::shared_ptr<const CItemPair> ItemRow(std::int32_t nID) {
    const auto& items = CItemTable::Instance();
    return items && nID > 0 ? items->GetItemPair(nID) : nullptr;
}

std::shared_ptr<const CSkillPair> SkillRow(std::int32_t nID) {
    const auto& skills = CSkillTable::Instance();
    return skills && nID > 0 ? skills->GetSkillPair(nID) : nullptr;
}

std::shared_ptr<const CSkillSecretPair> SecretRow(std::int32_t nID) {
    const auto& secrets = CSkillSecretTable::Instance();
    return secrets && nID > 0 ? secrets->GetSkillSecretPair(nID) : nullptr;
}

// An unknown map gives an empty name, which the food and wine branches use as the sign to leave it
// out.
std::string MapName(std::int32_t nMapID) {
    const auto& maps = CWorldMapCfgTable::Instance();
    const auto row = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    return row ? row->strMapName() : std::string();
}

// The codex kind an item row is collected under, tested in this order.
eTuJian_Type CodexKindOf(const CItemPair& row) {
    if (row.IsSkill()) return eTuJian_Type::eType_Skill;
    if (row.IsEquip()) return eTuJian_Type::eType_Equip;
    if (row.IsHeJiu()) return eTuJian_Type::eType_Jiu;
    if (row.IsFood()) return eTuJian_Type::eType_Food;
    if (row.IsDanYao()) return eTuJian_Type::eType_DanYao;
    if (row.IsMaterial()) return eTuJian_Type::eType_Material;
    return eTuJian_Type::eType_None;
}

// Drops the pair when either the title or the text is empty. Callers can therefore pass a property
// text without testing it, and no title appears with nothing beside it.
void Add(ItemCommonTipsLogic::Description& out, int nTitle, const std::string& text) {
    std::string title = LogicCommon::TableString(nTitle);
    if (!title.empty() && !text.empty()) out.emplace_back(std::move(title), text);
}

// The held copies of a secret; 1 when none is shown or the player has none.
std::int32_t HeldCopies(std::int32_t nSecretID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CSkillSecret* held = role && nSecretID > 0 ? role->GetSkillSecretByID(nSecretID) : nullptr;
    return held != nullptr ? held->GetCount() : 1;
}

}  // namespace

// The base class receives the root name first, because InitData then asks for the root object.
void ItemCommonTipsLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

// Without a root or its controls nothing is bound, and the drawing methods then find a null UI and
// leave the controls alone. The button handlers capture this, so the object must outlive their
// registration.
void ItemCommonTipsLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_ItemCommonTipsUI = stage::ComponentRef<ItemCommonTipsUI>(ItemCommonTipsUI::Attach(*root));
    ItemCommonTipsUI* ui = GetItemCommonTipsUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {NodeOf(ui->GetButton_SellObject()), [this](stage::SceneNode* o) { Button_SellOnButtonClick(o); }},
        {NodeOf(ui->GetButton_AddCountObject()), [this](stage::SceneNode* o) { Button_AddCountOnButtonClick(o); }},
        {NodeOf(ui->GetButton_SubCountObject()), [this](stage::SceneNode* o) { Button_SubCountOnButtonClick(o); }},
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
    });
}

// Skips SetVisible when the window is already closed. The secret and the count are left as they
// are; callers that need them reset do it themselves.
void ItemCommonTipsLogic::Hide() {
    if (IsShow()) SetVisible(false);
}

// Changes only the centre y and the height of the region; x and width keep the values the panel
// had. The three constant pairs hold one edge in place while the other moves: centre plus half the
// height is 162, 161 and 161 for source, plain and sell, and centre minus half is -168, -255 and
// -31.
void ItemCommonTipsLogic::SetClip(float fCentreY, float fHeight) {
    ItemCommonTipsUI* ui = GetItemCommonTipsUI();
    stage::SceneNode* view = ui != nullptr ? NodeOf(ui->GetScrollView_EquipDetailInfoObject()) : nullptr;
    if (view == nullptr) return;
    if (auto* spring = view->GetComponent<stage::SpringPanel>()) spring->target = stage::Vector3(0.0f);
    if (auto* panel = view->GetComponent<stage::ClipPanel>()) {
        stage::Vector4 region = panel->BaseClipRegion();
        region.y = fCentreY;
        region.w = fHeight;
        panel->SetBaseClipRegion(region);
    }
}

// Builds a temporary item from the table values so that table items and owned items share
// ShowItem. The sell panel is switched off before any check, so one left from a secret is gone
// whichever way this ends.
void ItemCommonTipsLogic::ShowItemDetail(std::int32_t nItemID, std::int32_t nItemQuality, std::int32_t nItemCount) {
    ShowSecretDetail(false);
    const auto row = ItemRow(nItemID);
    if (!row) {
        Hide();
        return;
    }
    // Quality 0 means none was given: the row's first quality stands in, while a request for
    // quality 3 stays 3.
    const std::int32_t nQuality = nItemQuality == 0 ? row->GetFirstQuality() : nItemQuality;
    const std::shared_ptr<CCharItem> item = LogicCommon::CreateItem_TuJian(nItemID, nItemCount, nQuality);
    if (!item) {
        Hide();
        return;
    }
    ShowItem(*item, nItemCount);
}

// For an existing item, whose own quality and properties are shown. The null test must come before
// IsNull and the id lookup, which both read the item. The cell is given a count of 1 whatever the
// item's stack.
void ItemCommonTipsLogic::ShowItemDetailEx(std::shared_ptr<CCharItem> pItem) {
    ShowSecretDetail(false);
    if (!pItem || pItem->IsNull() || !ItemRow(pItem->m_nItemID)) {
        Hide();
        return;
    }
    ShowItem(*pItem, 1);
}

void ItemCommonTipsLogic::ShowItem(const CCharItem& item, std::int32_t nCellCount) {
    if (!IsShow()) SetVisible(true);
    ItemCommonTipsUI* ui = GetItemCommonTipsUI();
    const auto row = ItemRow(item.m_nItemID);
    if (ui == nullptr || !row) return;
    UICommon::SetItemBaseIcon(ui->GetItemInfoObject(), static_cast<std::uint16_t>(item.m_nItemID), item.m_nQuality,
                              nCellCount, false, false, false, false, true, false, false, false);
    SetText(ui->GetLabel_ItemTypeObject(), row->IsEquip() ? row->strEquipShow() : row->strShow());
    // Only skill rows are looked up; for the others GetSkillActString is handed a null pointer and
    // must accept it.
    const auto skill = row->IsSkill() ? SkillRow(row->m_nID) : nullptr;
    SetText(ui->GetLabel_SkillActObject(), LogicCommon::GetSkillActString(skill.get()));
    const auto& codex = CTuJianTable::Instance();
    const eTuJian_Type kind = CodexKindOf(*row);
    const auto entry = codex ? codex->GetTuJianItemPair(kind, row->m_nID) : nullptr;
    stage::TextLabel* from = ui->GetLabel_ItemFromObject();
    SetText(from, entry ? entry->m_strDesc : std::string());
    Show(NodeOf(from), entry != nullptr);
    // The smaller region is used only if there is both an entry and a label to hold its text. With
    // both, the clip is centre -3 and height 330; otherwise the description gets the taller one,
    // centre -47 and height 416.
    const bool bSource = entry != nullptr && from != nullptr;
    SetClip(bSource ? kSourceCentre : kPlainCentre, bSource ? kSourceHeight : kPlainHeight);
    RefeshItemInfoList(item);
}

// Collects the rows in display order. The description comes first if asked for, then the part for
// the item's kind; equipment, skill and event food return early, so a row gets the details of the
// first of these kinds it matches. An item with no table row gives an empty list. The hero
// argument is not used.
ItemCommonTipsLogic::Description ItemCommonTipsLogic::GetEquipDetailInfo(const CCharItem& item, const CHero* /*pHero*/,
                                                                         bool bShowDesc) {
    Description out;
    const auto row = ItemRow(item.m_nItemID);
    if (!row) return out;
    if (bShowDesc) {
        const int title = row->IsSkill() ? eEnumType_SkillDescTitle
                          : row->IsEquip() ? eEnumType_EquipDescTitle
                                           : eEnumType_ItemDescTitle;
        Add(out, title, row->strDesc());
    }
    if (row->IsEquip()) {
        Add(out, eEnumType_BaseProInfo, item.GetItemBaseProInfo(false, false, false));
        // Add would drop an empty text, so question marks stand in for it and the random property
        // row stays visible.
        const std::string rand = item.GetItemRandProInfo(false, false, false);
        Add(out, eEnumType_RandProInfo, rand.empty() ? std::string("???") : rand);
        Add(out, eEnumType_EuiqpSuit,
            ItemInfoTipsLogic::GetSuitProInfo(item, false, false, true, nullptr, false, true));
        return out;
    }
    // There is no return here: a custom skill that also counts as a skill goes on to the next
    // branch and gets those rows too.
    if (row->IsCustomSkill())
        Add(out, eEnumType_SkillAddProTitle, GameCustomSkillMgr::GetInstance().GetCustomSkillDesc(row->m_nID, "", false));
    if (row->IsSkill()) {
        const auto skill = SkillRow(row->m_nID);
        if (!skill) return out;
        const auto type = static_cast<std::int32_t>(skill->m_eSkillType);
        const auto child = static_cast<std::int32_t>(CSkillTable::GetChildType(skill->m_strChildType));
        // The effect row is for active skills and for inner skills whose child type is neither 5
        // nor 6. Type 1 gets it with any child, type 4 with child 2 gets it, type 4 with child 5
        // does not, and type 2 never does.
        if (type == kActiveSkill || (type == kInnerSkill && child != 5 && child != 6))
            Add(out, eEnumType_SkillEffectTitle, SkillLogicCommon::GetSkillSpeProInfo(skill.get(), 1, true, 0, 0));
        Add(out, eEnumType_SkillAddProTitle,
            GameHeroMgr::Instance().GetSkillAddProInfo(row->m_nID, false, 0, 0, false, false));
        // Several lines without a title, in the bag's wording, each kind under
        // a title of its own.
        Add(out, eEnumType_SkillAddProTitle1,
            GameHeroMgr::GetSkillKeZhiInfo(false, row->m_nID, true, true, false, true, false));
        Add(out, eEnumType_SkillDecProInfo1,
            GameHeroMgr::GetSkillKeZhiInfo(false, row->m_nID, true, true, false, false, true));
        return out;
    }
    if (row->IsEventFood()) {
        const auto& foods = CEventFoodTable::Instance();
        const auto food = foods ? foods->GetEventFoodPair(row->m_nID) : nullptr;
        const std::string map = food ? MapName(food->m_nMapID) : std::string();
        // With no known map the row is left out, rather than formatted around an empty name.
        if (!map.empty())
            Add(out, eEnumType_OtherTitle,
                TableText::Format(eEnumType_FoodDescInfo, LogicCommon::TableString(eEnumType_FoodDescInfo), map));
        return out;
    }
    if (row->IsEventJiu()) {
        const auto& wines = CEventJiuTable::Instance();
        const auto wine = wines ? wines->GetEventJiuPair(row->m_nID) : nullptr;
        if (!wine) return out;
        std::string maps;
        const std::vector<std::int32_t>& ids = wine->m_lstMapID;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string name = MapName(ids[i]);
            if (name.empty()) continue;
            // The separator is added together with the name it follows: of three named maps, the
            // first and second carry one and the third does not.
            maps += i + 1 < ids.size() ? stage::Format("{0}\xE3\x80\x81", name) : name;
        }
        if (!maps.empty())
            Add(out, eEnumType_OtherTitle,
                TableText::Format(eEnumType_JiuDescInfo, LogicCommon::TableString(eEnumType_JiuDescInfo), maps));
    }
    return out;
}

// nLevel affects only the description text; both property texts are asked for with a fixed 1. The
// description closes the list whatever bShowDesc says, which is why RefeshSecretInfoList can pass
// false and still show it.
ItemCommonTipsLogic::Description ItemCommonTipsLogic::GetSecretDetailInfo(const CSkillSecretPair& row, bool bShowDesc,
                                                                          std::int32_t nLevel) {
    Description out;
    if (bShowDesc) Add(out, eEnumType_SecretDecInfo, row.GetSecretDesc(nLevel));
    Add(out, eEnumType_SecretProInfo, row.GetSecretProDesc(1, false, false));
    Add(out, eEnumType_SecretExtereProInfo, row.GetSecretExtraProDesc(1, false, false));
    Add(out, eEnumType_SecretDescTitle, row.GetSecretDesc(nLevel));
    return out;
}

void ItemCommonTipsLogic::RefeshItemInfoList(const CCharItem& item) { FillRows(GetEquipDetailInfo(item, nullptr, true)); }

void ItemCommonTipsLogic::RefeshSecretInfoList(const CSkillSecretPair& row, std::int32_t nLevel) {
    FillRows(GetSecretDetailInfo(row, false, nLevel));
}

// Row k always uses pooled node k. With five nodes in the pool and three rows, nodes 0 to 2 are
// refilled and 3 and 4 are hidden for later use; with seven rows, two more nodes are copied from
// the template.
void ItemCommonTipsLogic::FillRows(const Description& rows) {
    ItemCommonTipsUI* ui = GetItemCommonTipsUI();
    stage::TableLayout* table = ui != nullptr ? ui->GetTable_ItemDescObject() : nullptr;
    stage::SceneNode* tmpl = ui != nullptr ? ui->GetItemDescObject() : nullptr;
    if (table == nullptr || tmpl == nullptr || table->Node() == nullptr) return;
    // The template is only a source for copies and must not appear as a row itself.
    Show(tmpl, false);
    stage::World& world = stage::World::GetInstance();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Null either past the end of the pool or when the pooled node no longer exists. In the
        // second case the new node takes over the same slot, which keeps the pool in row order.
        stage::SceneNode* node = k < m_lstItemDescObj.size() ? m_lstItemDescObj[k].Get() : nullptr;
        if (node == nullptr) {
            node = world.AddChild(table->Node(), *tmpl);
            if (node == nullptr) continue;
            if (node->GetComponent<ItemDescCtrl>() == nullptr) node->AddComponent<ItemDescCtrl>();
            if (k < m_lstItemDescObj.size()) m_lstItemDescObj[k] = stage::NodeRef(node);
            else m_lstItemDescObj.emplace_back(node);
        }
        // A reused node may have been hidden by an earlier, shorter list.
        Show(node, true);
        if (auto* ctrl = node->GetComponent<ItemDescCtrl>()) ctrl->InitData(rows[k].first, rows[k].second);
    }
    for (std::size_t k = rows.size(); k < m_lstItemDescObj.size(); ++k) Show(m_lstItemDescObj[k].Get(), false);
    // Scroll and layout come last, once every row has its text and its final visibility.
    if (stage::ScrollArea* view = ui->GetScrollView_EquipDetailInfoObject()) view->ResetPosition();
    table->Reposition();
}

void ItemCommonTipsLogic::ShowSecretDetail(bool bShow) {
    ItemCommonTipsUI* ui = GetItemCommonTipsUI();
    if (ui != nullptr) Show(ui->GetSecretDetailObject(), bShow);
}

// Count and id are reset before the lookup, so an unknown secret leaves nothing behind that the
// sell button could act on. bShowActive switches the whole sell side: the panel, count, price,
// sell button, the smaller clip region and the player's own level.
void ItemCommonTipsLogic::ShowSecretSkillDetail(std::int32_t nSecretID, std::int32_t nItemQuality, bool bShowActive) {
    m_nSellCount = 1;
    m_nSecretID = 0;
    const auto row = SecretRow(nSecretID);
    if (!row) {
        Hide();
        return;
    }
    m_nSecretID = nSecretID;
    if (!IsShow()) SetVisible(true);
    ItemCommonTipsUI* ui = GetItemCommonTipsUI();
    if (ui == nullptr) return;
    const std::int32_t nQuality = nItemQuality == 0 ? row->m_nQuality : nItemQuality;
    const std::string name = stage::Format(
        "{0}{1}[-]", CColor_Configure::Instance().getColorString(nQuality + kColourBase), row->m_strName);
    UICommon::SetItemBaseIcon(ui->GetItemInfoObject(), row->m_strSkillIcon, nQuality, eShowType_Item, 1, false, false,
                              false, false, false, name);
    SetText(ui->GetLabel_ItemTypeObject(), row->strSkillShow());
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CSecretActiveInfo* active = bShowActive && role ? role->GetSecretActiveInfo(nSecretID) : nullptr;
    // Level 0 stands for a secret that is not active or was opened without the sell side. The step
    // label is then blank, and the description is the one for level 0.
    const std::int32_t nLevel = active != nullptr ? active->GetLevel() : 0;
    SetText(ui->GetLabel_SkillActObject(),
            nLevel >= 1 ? stage::Format("{0}{1}", nLevel, LogicCommon::TableString(eEnumType_steps)) : std::string());
    Show(NodeOf(ui->GetLabel_ItemFromObject()), false);
    SetClip(bShowActive ? kSellCentre : kSourceCentre, bShowActive ? kSellHeight : kSourceHeight);
    ShowSecretDetail(bShowActive);
    // These must be switched before RefreshSecretCount, which writes the count and price only into
    // labels that are already active.
    Show(NodeOf(ui->GetLabel_SellCountObject()), bShowActive);
    Show(NodeOf(ui->GetLabel_SellPriceObject()), bShowActive);
    Show(NodeOf(ui->GetButton_SellObject()), bShowActive);
    RefreshSecretCount();
    RefeshSecretInfoList(*row, nLevel);
}

// Redraws count, price and buttons from the two members, and is the common end of both count
// handlers. If the secret has no row, the window closes and the members go back to their starting
// values.
void ItemCommonTipsLogic::RefreshSecretCount() {
    const auto row = SecretRow(m_nSecretID);
    if (!row) {
        Hide();
        m_nSellCount = 1;
        m_nSecretID = 0;
        return;
    }
    // Guards the lower end only; the upper limit is applied where the count is raised and again
    // before selling.
    if (m_nSellCount < 1) m_nSellCount = 1;
    ItemCommonTipsUI* ui = GetItemCommonTipsUI();
    if (ui == nullptr) return;
    stage::TextLabel* count = ui->GetLabel_SellCountObject();
    if (count != nullptr && NodeOf(count)->ActiveSelf()) count->SetText(std::to_string(m_nSellCount));
    stage::TextLabel* price = ui->GetLabel_SellPriceObject();
    if (price != nullptr && NodeOf(price)->ActiveSelf()) {
        // Widened before multiplying, so a price of 100000 times 30000 copies gives 3000000000,
        // which 32 signed bits could not hold.
        const std::int64_t total =
            row->m_nPrice > 0 && m_nSellCount > 0 ? static_cast<std::int64_t>(row->m_nPrice) * m_nSellCount : 0;
        price->SetText(std::to_string(total));
    }
    // With 3 copies held, a count of 1 enables only adding, 2 enables both buttons and 3 only
    // subtracting. When HeldCopies falls back to 1, a count of 1 disables both.
    const std::int32_t held = HeldCopies(m_nSecretID);
    if (stage::PushButton* add = ui->GetButton_AddCountObject()) add->SetEnabledState(m_nSellCount < held);
    if (stage::PushButton* sub = ui->GetButton_SubCountObject()) sub->SetEnabledState(m_nSellCount > 1);
}

// Reads the holding afresh on each click. With 3 held, a count of 2 becomes 3 and then stays
// there; if the holding has meanwhile shrunk to 2, a count of 3 drops to 2. Without a secret the
// count can only return to 1.
void ItemCommonTipsLogic::Button_AddCountOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_nSecretID > 0) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        const CSkillSecret* held = role ? role->GetSkillSecretByID(m_nSecretID) : nullptr;
        if (held == nullptr) return;
        m_nSellCount = m_nSellCount < held->GetCount() ? m_nSellCount + 1 : held->GetCount();
    } else {
        if (m_nSellCount == 1) return;
        m_nSellCount = 1;
    }
    RefreshSecretCount();
}

// Stops at 1, but refreshes even then so the buttons match the count.
void ItemCommonTipsLogic::Button_SubCountOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_nSellCount > 1) --m_nSellCount;
    RefreshSecretCount();
}

// Repeats the checks on the current holding instead of relying on the button states, and each
// failed one of the first four shows its own tip and ends the sale. With 2 held and a count of 3,
// the tip is the one for a wrong count.
void ItemCommonTipsLogic::StartSellSecret() {
    const auto tip = [](int nText) { LogicCommon::ShowTips(LogicCommon::TableString(nText)); };
    if (m_nSecretID <= 0) return tip(eEnumType_SecretSelWarm);
    if (m_nSellCount < 1) return tip(eEnumType_SecretNoCount);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CSkillSecret* held = role ? role->GetSkillSecretByID(m_nSecretID) : nullptr;
    if (held == nullptr) return tip(eEnumType_SecretSelWarm);
    if (held->GetCount() < m_nSellCount) return tip(eEnumType_SecretSelCountWarm);
    // The role needs no test here, since a held secret can only have come from an existing role.
    const CSecretActiveInfo* active = role->GetSecretActiveInfo(m_nSecretID);
    const auto row = SecretRow(m_nSecretID);
    if (active == nullptr || !row) return;
    // A secret at its highest level is sold at once; below that the player must confirm first.
    if (row->IsMaxLevel(active->GetLevel())) {
        ReqSellSecretCallBack(true);
        return;
    }
    const std::string text = LogicCommon::TableString(eEnumType_SecretActNoMaxLevel);
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    // Without a box or a question to show, nothing is sold, so the confirmation is never skipped.
    if (box == nullptr || text.empty()) return;
    // The handler keeps this for the later answer, so the window object must still exist when the
    // player replies.
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), text, [this](bool bYes) { ReqSellSecretCallBack(bYes); },
              eTypeYesNo);
}

// Takes the box's answer and is also called directly with true when no question is needed. A
// refusal leaves the window, the secret and the count untouched.
void ItemCommonTipsLogic::ReqSellSecretCallBack(bool bPressYes) {
    if (!bPressYes) return;
    // The request reads the id and the count from the members, so any clearing of them has to come
    // after it.
    SkillSecretNet::Instance().ReqSellSecret(m_nSecretID, m_nSellCount);
    SetVisible(false);
}

void ItemCommonTipsLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    ClearData();
}

// With id 0, SecretRow finds nothing and StartSellSecret stops at its first check, so a closed
// window has nothing to sell.
void ItemCommonTipsLogic::ClearData() {
    m_nSellCount = 1;
    m_nSecretID = 0;
}
