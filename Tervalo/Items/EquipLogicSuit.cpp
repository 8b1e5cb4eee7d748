// The forging screen's suit tabs. The level-up tab shows a suit piece's
// current and next suit level with the materials its row asks and sends the
// level-up for the piece's part. The upgrade tab has two modes over one
// grid: choosing the piece (worn and carried suit pieces less the chosen
// materials) and choosing up to 16 bag suit pieces as its materials; the
// experience bar adds what the chosen materials give and the request sends
// them in the order chosen.

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/EquipNet.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/ItemShowType.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Tables/CEquipQualityTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/CSuit_LevelTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using itemtipsparts::SetText;
using uicommoncell::SetShown;

// The worn slots that hold suit pieces.
constexpr std::size_t kSuitWornSlots = 6;
// Parts run from 0 to 5, so this has to stay one less than kSuitWornSlots. One past it, 6, serves
// as the "no part found" start value in ReqSuitEquipLevelUp.
constexpr std::int32_t kSuitLastPart = 5;

// Gives null both when the table is not loaded and when it has no row for the quality. Callers
// read that as "gives no experience" or "cannot rise further", so neither case is an error here.
std::shared_ptr<const CSuit_LevelPair> SuitQualityRow(std::int32_t nQuality) {
    const auto& table = CSuit_LevelTable::Instance();
    return table ? table->GetSuit_LevelPairByQuality(nQuality) : nullptr;
}

// An empty slot can hold an item object whose IsNull is true, so a plain pointer test is not
// enough before reading a piece's fields.
bool SuitPieceUsable(const CCharItem* item) { return item != nullptr && !item->IsNull(); }

// The suit pieces every hero of the roster wears in slots 0 to 5, each
// entered in the map with its wearer.
EquipLogic::ItemList SuitWorn(EquipLogic::WearerMap& wearers) {
    EquipLogic::ItemList out;
    for (const auto& entry : GameHeroMgr::GetInstance().Heroes()) {
        const GameHeroMgr::HeroPtr& hero = entry.second;
        if (!hero) continue;
        const auto& slots = hero->GetHeroInfo().m_vecEquip;
        // The second bound covers a hero whose slot list is shorter than six; slots past the sixth
        // are never looked at.
        for (std::size_t i = 0; i < kSuitWornSlots && i < slots.size(); ++i) {
            const std::shared_ptr<CCharItem>& item = slots[i];
            if (!item || item->m_nSuitID <= 0) continue;
            out.push_back(item);
            wearers[item->nOnlyInt] = hero->OnlyID();
        }
    }
    // Worn pieces are sorted on their own, before the bag's are appended, so in the grid they come
    // ahead of all carried ones.
    LogicCommon::SortItem(out);
    return out;
}

EquipLogic::ItemList SuitInBag() {
    const std::shared_ptr<CMainRole> role = itemtipsparts::Role();
    const CPack* bag = role ? role->GetBag() : nullptr;
    // A missing role, a missing bag and a bag that returns no list all end as an empty list, so
    // the grid needs no separate case for them.
    std::optional<EquipLogic::ItemList> suits = bag ? bag->getItemListBySuit(0) : std::nullopt;
    EquipLogic::ItemList out = suits ? std::move(*suits) : EquipLogic::ItemList{};
    LogicCommon::SortItem(out);
    return out;
}

void SuitSelectCell(stage::SceneNode* cell, bool bSelect) {
    if (auto* ctrl = cell ? cell->GetComponent<StoreItemCtrl>() : nullptr) ctrl->SetSelect(bSelect);
}

}  // namespace

// ---- the level-up tab

stage::TextLabel* EquipLogic::GetNeedMaterialLabel(std::int32_t i) const {
    // Only indexes 0 and 1 have widgets. Any other index gives null, which the loop in
    // RefeashLevelUp skips.
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    return i == 0 ? ui->GetLabel_LvUpNeedItem1Object() : i == 1 ? ui->GetItem_LvUpNeedItem2Object() : nullptr;
}

stage::ImageSprite* EquipLogic::GetNeedMaterialSprite(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    return i == 0 ? ui->GetSprite_LvUpBg1Object() : i == 1 ? ui->GetSprite_LvUpBg2Object() : nullptr;
}

// Redraws the whole level-up tab for one piece. It is also called from the level-up reply in
// EquipNet, with the piece whose level and properties have just been changed.
void EquipLogic::RefeashLevelUp(std::shared_ptr<CCharItem> pItem) {
    EquipUI* ui = GetEquipUI();
    if (!itemtipsparts::Role() || ui == nullptr) return;
    if (ShowDetailItem(std::move(pItem), NodeOf(ui->GetItemEquipInfoObject())) == nullptr) return;
    // pItem was moved into ShowDetailItem and must not be read any more; from here on the piece is
    // the one held in m_pSelItem.
    const CCharItem* item = m_pSelItem.get();

    const bool bPiece = SuitPieceUsable(item);
    // Without a usable piece the lookups run with id 0 and level 1, so the tab is still drawn in
    // full and no text of the former piece stays.
    const std::int32_t nItemID = bPiece ? item->m_nItemID : 0;
    const std::int32_t nLevel = bPiece ? item->m_nLevel : 1;
    const auto& suits = CSuitEquipTable::Instance();
    bool bFound = false;
    const auto next = suits ? suits->GetNextSuitEquipPairByLevel(nItemID, nLevel, bFound) : nullptr;
    const auto cur = suits ? suits->GetSuitEquipPairByLevel(nItemID, nLevel) : nullptr;
    // The piece counts as being at its last level only when the lookup set bFound and yet returned
    // no next row. With bFound false the maximum text is not shown; the next level's label is then
    // simply blank.
    const bool bBelowLast = !bFound || next != nullptr;

    SetText(ui->GetItem_IntensifyLevelObject(), !bBelowLast ? LogicCommon::TableString(eEnumType_MaxLevel)
                                                : bPiece    ? itemtipstext::Text(eEnumType_EquipLevel, nLevel)
                                                            : "");
    SetText(ui->GetItem_IntensifyDecObject(), GetItemProText(item, false, false, false));
    SetText(ui->GetLabel_EquipIntensifyDetailInfoObject(), GetItemProText(item, false, true, false));
    SetText(ui->GetLabel_EquipIntensifyDetailInfoLevelObject(),
            bBelowLast && next ? itemtipstext::Text(eEnumType_EquipLevel, next->m_nlevel) : "");
    SetShown(NodeOf(ui->GetSprite_NextBgObject()), bBelowLast);

    for (std::int32_t i = 0; i < 2; ++i) {
        stage::TextLabel* label = GetNeedMaterialLabel(i);
        stage::ImageSprite* sprite = GetNeedMaterialSprite(i);
        if (label == nullptr || sprite == nullptr) continue;
        // Both values are reset for each index, so the second material can't inherit the first
        // one's id when the row leaves them unset.
        std::int32_t nID = 0;
        std::int32_t nCount = 0;
        // Without a row no material is shown, so no other piece's stay.
        if (cur) cur->GetNeedMaterial(i, nID, nCount);
        if (nID < 1) {
            SetShown(label->Node(), false);
            continue;
        }
        // Role() was checked on entry, which is why the result is used here without another null
        // test.
        const std::shared_ptr<CMainRole> role = itemtipsparts::Role();
        const bool bMet = role->GetItemCount(nID) >= nCount;
        SetShown(label->Node(), true);
        // The text is the needed amount alone; the held amount shows only through the colour. With
        // 5 needed, holding 5 or more gives the met colour and holding 4 the other one.
        label->SetText(itemtipsparts::Colour(bMet ? CC_Meet_Color : CC_NotMeet_Color) + std::to_string(nCount));
        UICommon::SetUISpriteIcon(sprite, static_cast<std::uint16_t>(nID), "", true);
    }
}

// Checks run from the piece to its part, the forging tool and the materials, and the first that
// fails ends the request. Only a tool that doesn't allow the level and a material shortage give
// the player a tip; the other failures return silently.
void EquipLogic::ReqSuitEquipLevelUp() {
    const std::shared_ptr<CCharItem> piece = m_pSelItem;
    if (!SuitPieceUsable(piece.get()) || piece->m_nSuitID < 1) return;
    const std::int64_t lHeroID = GetHeroIDByEquip(piece->nOnlyInt);
    // Starts out of range on purpose: a part that is never set fails the range check below instead
    // of passing as part 0.
    std::int32_t nPart = kSuitLastPart + 1;
    // A wearer id below 1 means no hero wears the piece, so the part comes from the equip type in
    // its item row. For a worn piece the hero's own slots decide.
    if (lHeroID < 1) {
        const auto row = uicommoncell::ItemRow(piece->m_nItemID);
        if (!row) return;
        nPart = CItemTable::GetEquipPartType(row->m_strEquipType);
    } else {
        const GameHeroMgr::HeroPtr hero = GameHeroMgr::GetInstance().FindHero(lHeroID, false);
        if (!hero) return;
        nPart = hero->GetEquipPart(piece->nOnlyInt);
    }
    if (nPart < 0 || nPart > kSuitLastPart) return;
    if (!GetToolPair()) return;
    if (!ToolAllows(piece->m_nLevel, eCap_LevelUp)) {
        itemtipstext::Tip(eEnumType_DuanZaoLvInfo3);
        return;
    }
    const auto& suits = CSuitEquipTable::Instance();
    // The row of the present level holds the price of leaving it. A row that lists no materials
    // ends the request, so nothing is sent for a level that has no price.
    const auto cur = suits ? suits->GetSuitEquipPairByLevel(piece->m_nItemID, piece->m_nLevel) : nullptr;
    if (!cur || cur->m_dicNeedMaterial.Count() == 0) return;
    for (const auto& [nID, nCount] : cur->m_dicNeedMaterial) {
        const std::int32_t nHeld = itemtipsparts::BagCount(nID);
        // Stops at the first material that falls short. Needing 5 and holding 3 shows the item's
        // name, the "missing" text and 2. Even when the material has no item row, and so no tip,
        // the request is not sent.
        if (nHeld >= nCount) continue;
        if (const auto row = uicommoncell::ItemRow(nID))
            LogicCommon::ShowTips(stage::Format("{0}{1}{2}", row->GetItemName(),
                                                       LogicCommon::TableString(eEnumType_Missing), nCount - nHeld));
        return;
    }
    // The local shared pointer keeps the piece alive during the call, which takes it as a raw
    // pointer. lHeroID below 1 tells the receiver that the piece lies in the bag.
    EquipNet::Instance().ReqSuitEquipLevelUp(lHeroID, nPart, piece.get());
}

// ---- the upgrade tab's choices

bool EquipLogic::IsHaveSelItem(std::int64_t lOnlyID) const {
    // A linear search is enough, as the list is kept to kMaxSuitMaterials entries. It stays a
    // vector because the order of choosing matters for the request.
    return std::find(m_lstSelSuitEquip.begin(), m_lstSelSuitEquip.end(), lOnlyID) != m_lstSelSuitEquip.end();
}

// The check keeps ids unique; a duplicate would count its experience twice and be sent twice.
void EquipLogic::AddSelItem(std::int64_t lOnlyID) {
    if (!IsHaveSelItem(lOnlyID)) m_lstSelSuitEquip.push_back(lOnlyID);
}

// remove keeps the relative order of the remaining ids: taking 7 out of 5, 7, 9 leaves 5, 9.
void EquipLogic::RemoveSelItem(std::int64_t lOnlyID) {
    m_lstSelSuitEquip.erase(std::remove(m_lstSelSuitEquip.begin(), m_lstSelSuitEquip.end(), lOnlyID),
                            m_lstSelSuitEquip.end());
}

// Sums afresh from the bag on each call instead of keeping a running total. A chosen id that is no
// longer in the bag adds nothing, and neither does a quality without a row.
std::int32_t EquipLogic::GetSelItemAddExp() const {
    const std::shared_ptr<CMainRole> role = itemtipsparts::Role();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return 0;
    std::int32_t nExp = 0;
    for (const std::int64_t lOnlyID : m_lstSelSuitEquip) {
        const CCharItem* item = lOnlyID > 0 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
        if (item == nullptr) continue;
        // A negative table value is raised to 0, so a material can never lower the total.
        if (const auto row = SuitQualityRow(item->m_nQuality)) nExp += std::max(row->m_nGetExp, 0);
    }
    return nExp;
}

// ---- the upgrade grid

void EquipLogic::RefreshSuitEquipList(bool bReset) {
    // Rebuilds the grid for the current mode. Cells are reused from m_lstEquipMatObj, so each
    // one's name, item and selection must be set again on every pass.
    EquipUI* ui = GetEquipUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_EquipUpgradeObject() : nullptr;
    stage::SceneNode* tmpl = ui ? NodeOf(ui->GetUpgradeItemInfoObject()) : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr) return;
    tmpl->SetActive(false);

    const bool bMat = m_eCurSuitEquipType == eType_MatEquip;
    ItemList pieces;
    if (!bMat) {
        // Cleared before filling, otherwise a piece taken off since the last pass would keep its
        // former wearer. Material mode lists no worn pieces and leaves the map as it was.
        m_dicHeroEquip.clear();
        pieces = SuitWorn(m_dicHeroEquip);
    }
    ItemList bag = SuitInBag();
    pieces.insert(pieces.end(), bag.begin(), bag.end());
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [&](const std::shared_ptr<CCharItem>& item) {
                                    if (!item) return true;
                                    // The two modes exclude each other's choice: materials leave
                                    // out the piece being upgraded, and pieces leave out what is
                                    // already chosen as material. One item can therefore never be
                                    // offered in both roles.
                                    return bMat ? item == m_pSelItem : IsHaveSelItem(item->nOnlyInt);
                                }),
                 pieces.end());
    SetShown(ui->GetLabel_NoEquipMatObject() ? ui->GetLabel_NoEquipMatObject()->Node() : nullptr, pieces.empty());

    // Dropped first and set again below only if the selected piece is among the cells, so the
    // reference doesn't point at a cell that now shows another piece.
    if (!bMat) m_pSelEquipUpgrade = stage::NodeRef();
    std::size_t n = 0;
    for (const std::shared_ptr<CCharItem>& item : pieces) {
        if (item->IsNull()) continue;
        const auto prepare = [](stage::SceneNode& made) {
            if (made.GetComponent<StoreItemCtrl>() == nullptr) made.AddComponent<StoreItemCtrl>();
        };
        stage::SceneNode* cell = PooledCell(m_lstEquipMatObj, n, *grid->Node(), *tmpl, prepare,
                                            &EquipLogic::ItemEquipMatOnButtonClick);
        if (cell == nullptr) continue;
        cell->SetActive(true);
        // n counts the cells in use and is also the next pool index. It moves on only after a cell
        // was obtained, so skipped items leave no gap.
        ++n;
        // The unique id in the name is what EquipMatItem parses back on a click; changing this
        // format breaks every click on the grid.
        cell->SetName(std::to_string(item->nOnlyInt));
        const bool bSel = bMat ? IsHaveSelItem(item->nOnlyInt) : item == m_pSelItem;
        if (auto* ctrl = cell->GetComponent<StoreItemCtrl>())
            ctrl->InitItemData(item, ItemShowType::eType_StorePack, bSel, false, true, false);
        if (!bMat && bSel) m_pSelEquipUpgrade = stage::NodeRef(cell);
    }
    // The pool is not shrunk. With 7 cells and 5 pieces, cells 5 and 6 are hidden here and stay
    // ready for a longer list.
    for (std::size_t i = n; i < m_lstEquipMatObj.size(); ++i) {
        if (stage::SceneNode* cell = m_lstEquipMatObj[i].Get()) cell->SetActive(false);
    }
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// Turns a clicked cell into its item, or null if the cell's name and the item its control holds
// disagree.
std::shared_ptr<CCharItem> EquipLogic::EquipMatItem(stage::SceneNode* obj) {
    if (obj == nullptr) return nullptr;
    const std::string& name = obj->Name();
    std::int64_t lOnlyID = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), lOnlyID);
    // The whole name has to be a number: "12a" parses as 12 but stops before the end and is
    // refused, as is an empty name.
    if (ec != std::errc() || end != name.data() + name.size()) return nullptr;
    const auto* ctrl = obj->GetComponent<StoreItemCtrl>();
    std::shared_ptr<CCharItem> item = ctrl ? ctrl->GetCharItem() : nullptr;
    return item && item->nOnlyInt == lOnlyID ? item : nullptr;
}

// One handler serves both modes. In material mode a click toggles: a chosen item is taken out at
// once, while a new one must pass the limit and perhaps a question.
void EquipLogic::ItemEquipMatOnButtonClick(stage::SceneNode* obj) {
    if (m_eCurSuitEquipType != eType_MatEquip) {
        EquipItem_UpgradeOnButtonClick(obj);
        return;
    }
    const std::shared_ptr<CCharItem> mat = EquipMatItem(obj);
    if (!mat) return;
    // Stored before the checks because SuitItemSelectMatCallBack takes no cell and finds it
    // through this reference, also when the answer comes from the message box.
    m_pSelEquipMat = stage::NodeRef(obj);
    if (mat->nOnlyInt < 1) return;
    if (IsHaveSelItem(mat->nOnlyInt)) {
        RemoveSelItem(mat->nOnlyInt);
        SuitSelectCell(obj, false);
        UpdateSuitEquipExp();
        return;
    }
    // Tested after the removal branch, so with a full list a chosen material can still be clicked
    // away.
    if (m_lstSelSuitEquip.size() >= kMaxSuitMaterials) {
        itemtipstext::Tip(eEnumType_StarSelMax);
        return;
    }
    if (!m_pSelItem) return;
    // Material without experience, of quality 4 or lower and without m_nQiangHuaLevel is taken
    // without asking. Quality 5, or a single point of experience, leads to the question below.
    if (mat->m_nDegree < 1 && mat->m_nQuality <= 4 && mat->m_nQiangHuaLevel < 1) {
        SuitItemSelectMatCallBack(true);
        return;
    }
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    const auto row = uicommoncell::ItemRow(mat->m_nItemID);
    const std::string name = row ? row->GetItemName() : std::string();
    // Experience decides the wording first: a quality 5 piece with m_nDegree 3 gets the experience
    // text, not the quality one.
    const std::int32_t nText = mat->m_nDegree >= 1 ? eEnumType_EquipUpgradeMatRemove : eEnumType_EquipUpMatRemoveQuality;
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), itemtipstext::Text(nText, name),
              [this](bool bPress) { SuitItemSelectMatCallBack(bPress); }, eTypeYesNo);
}

void EquipLogic::EquipItem_UpgradeOnButtonClick(stage::SceneNode* obj) {
    const std::shared_ptr<CCharItem> piece = EquipMatItem(obj);
    if (!piece) return;
    // The old mark is removed before the reference changes. If the same cell is clicked again it
    // is unmarked and then marked, so it ends up selected.
    SuitSelectCell(m_pSelEquipUpgrade.Get(), false);
    m_pSelEquipUpgrade = stage::NodeRef(obj);
    SuitSelectCell(obj, true);
    RefeashUpgrade(piece);
}

// Ends the choice of a material, called directly for plain ones and by the message box for the
// rest. Only here is an id added to the list.
void EquipLogic::SuitItemSelectMatCallBack(bool bPress) {
    stage::SceneNode* cell = m_pSelEquipMat.Get();
    if (!bPress) {
        SuitSelectCell(cell, false);
        return;
    }
    // The item is resolved again from the cell, since the grid may have been refilled or the
    // selection lost while the question was open.
    const std::shared_ptr<CCharItem> mat = EquipMatItem(cell);
    if (!mat || mat->nOnlyInt < 1 || !m_pSelItem) return;
    std::int32_t q = m_pSelItem->m_nQuality;
    std::int32_t e = m_pSelItem->m_nDegree + GetSelItemAddExp();
    // Plays the upgrade through to find the quality reached. If quality 3 needs 100 and quality 4
    // needs 200, a start at 3 with 50 held and 260 chosen makes 310, then 210 at 4, then 10 at 5.
    // A quality without a row ends the loop.
    for (auto row = SuitQualityRow(q); row && e >= row->m_nNeedExp; row = SuitQualityRow(q)) {
        e -= row->m_nNeedExp;
        ++q;
    }
    // The sum covers the materials chosen so far, not the one just clicked. The material that
    // carries the piece past the limit is thus still accepted, and the next one is refused.
    if (q > kMaxSuitMaterialQuality) {
        itemtipstext::Tip(eEnumType_MaxSuitUpgradeLevel);
        return;
    }
    AddSelItem(mat->nOnlyInt);
    SuitSelectCell(cell, true);
    UpdateSuitEquipExp();
}

// ---- the upgrade detail

void EquipLogic::RefeashUpgrade(std::shared_ptr<CCharItem> pItem) {
    EquipUI* ui = GetEquipUI();
    if (ShowDetailItem(std::move(pItem), ui ? NodeOf(ui->GetUpgradeEquipInfoObject()) : nullptr) == nullptr) return;
    const CCharItem* item = m_pSelItem.get();
    const bool bPiece = SuitPieceUsable(item);
    const std::int32_t Q = bPiece ? item->m_nQuality : 1;
    const auto& qualities = CEquipQualityTable::Instance();
    // Without the quality table the maximum falls to 1, so a piece of quality 1 or more is shown
    // as unable to rise.
    const std::int32_t M = qualities ? qualities->m_nMaxEquipQuality : 1;
    const bool bRise = Q < M;
    stage::SceneNode* nextCell = NodeOf(ui->GetUpgradeEquipInfo1Object());
    if (nextCell == nullptr) return;
    // At the top quality a null item is passed, so the preview cell does not go on showing the
    // piece.
    SetBigItemCell(nextCell, bRise ? m_pSelItem : nullptr, true);

    const auto quality = [](std::int32_t q) {
        // The quality number itself is used as the string id of its name.
        return itemtipstext::Text(eEnumType_UpgradeLevel, LogicCommon::TableString(q));
    };
    SetText(ui->GetItem_IntensifyLevelObject(), !bRise ? LogicCommon::TableString(eEnumType_MaxUpgradeQuality)
                                                : item ? quality(Q)
                                                       : "");
    SetText(ui->GetItem_IntensifyDecObject(), GetItemProText(item, false, false, false));
    SetText(ui->GetLabel_EquipIntensifyDetailInfoLevelObject(), bRise && item ? quality(Q + 1) : "");
    SetText(ui->GetLabel_EquipIntensifyDetailInfoObject(), bRise ? GetItemProText(item, false, false, true) : "");
    SetShown(NodeOf(ui->GetSprite_NextBgObject()), bRise);
    // Comes last because the bar is worked out from m_pSelItem, which ShowDetailItem has to have
    // set by then.
    UpdateSuitEquipExp();
}

// Run after each change of the piece or of its materials. It only draws; the experience it shows
// is a forecast until the upgrade reply sets the real values.
void EquipLogic::UpdateSuitEquipExp() {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return;
    const CCharItem* item = m_pSelItem.get();
    const std::int32_t b = GetSelItemAddExp();
    const std::int32_t a = item ? item->m_nDegree : 0;
    const auto row = item ? SuitQualityRow(item->m_nQuality) : nullptr;
    const std::int32_t need = row ? row->m_nNeedExp : 0;
    // Also guards the divisions below: without a row or with a need of 0 both sliders go to 0 and
    // the text is blank.
    const bool bBar = row && need >= 1;
    if (stage::ValueSlider* bar = ui->GetSlider_UpgradeExpObject())
        bar->SetValue(bBar ? static_cast<float>(a) / static_cast<float>(need) : 0.0f);
    if (stage::ValueSlider* add = ui->GetSlider_UpgradeExpAddObject()) {
        SetShown(add->Node(), b > 0);
        // The second slider holds the sum, not just the gain. With 30 held, 60 chosen and 120
        // needed the sliders get 0.25 and 0.75 and the text reads 30+60/120. The sum may exceed 1
        // when the materials cover more than one step.
        add->SetValue(bBar ? static_cast<float>(a + b) / static_cast<float>(need) : 0.0f);
    }
    SetText(ui->GetLabel_UpgradeExpObject(), !bBar   ? ""
                                             : b < 1 ? stage::Format("{0}/{1}", a, need)
                                                     : stage::Format("{0}+{1}/{2}", a, b, need));
}

// Sends the chosen materials but leaves the list alone; the successful reply clears it, so a
// refused upgrade keeps the player's choice.
void EquipLogic::ReqSuitEquipUpgrade() {
    if (m_lstSelSuitEquip.empty()) {
        itemtipstext::Tip(eEnumType_NoSelEquip);
        return;
    }
    if (m_lstSelSuitEquip.size() > kMaxSuitMaterials) {
        itemtipstext::Tip(eEnumType_StarSelMax);
        return;
    }
    if (!m_pSelItem) return;
    const std::int64_t lOnlyID = m_pSelItem->nOnlyInt;
    GameHeroMgr::HeroPtr hero;
    // Worn pieces are searched first, and the lookup also hands back the wearer. Only if no hero
    // has the piece is the bag tried.
    const CCharItem* piece = lOnlyID > 0 ? GameHeroMgr::GetInstance().GetEquipByOnlyID(lOnlyID, hero) : nullptr;
    std::shared_ptr<CCharItem> held;
    if (piece == nullptr) {
        // A wearer left over from the failed lookup would be sent as the owner of a bag piece, so
        // it is cleared.
        hero.reset();
        // held owns the bag item for as long as piece points to it.
        held = BagItem(lOnlyID);
        piece = held.get();
    }
    if (!SuitPieceUsable(piece)) return;
    if (piece->m_nSuitID < 1) {
        itemtipstext::Tip(eEnumType_IsNotSuitEquip);
        return;
    }
    if (!GetToolPair()) return;
    if (!ToolAllows(piece->m_nLevel, eCap_Upgrade)) {
        itemtipstext::Tip(eEnumType_DuanZaoLvInfo4);
        return;
    }
    EquipNet::Instance().ReqSuitEquipUpgrade(hero ? hero->OnlyID() : 0, lOnlyID, m_lstSelSuitEquip);
}
