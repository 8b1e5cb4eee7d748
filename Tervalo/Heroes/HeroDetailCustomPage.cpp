/*
 * Lets the player pick three bag items and starts the making of a custom skill from them. HeroData
 * holds the ids of the picked items: a tap on a list cell or a material cell changes it and then
 * redraws through RefreshCustomSkill, which finishes by refilling the bag list. StartCustomSkill
 * reads the same slots, runs its checks in order and only then sends the request and shows the
 * effect. Of supplies the detail screen pointer that widget lookups depend on, so pages are
 * obtained through Of or Current.
 */
#include "Tervalo/Heroes/HeroDetailCustomPage.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/SelCustomSkillInfoCtrl.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemShowType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Skills/LearnSkillLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

// The position in the array is the material slot in HeroData: "CustomSkill1" is slot 0, the one
// that decides the list.
constexpr const char* kMaterialCellNames[] = {"CustomSkill1", "CustomSkill2", "CustomSkill3"};
constexpr const char* kCostCellNames[] = {"CustomItem1", "CustomItem2"};

void CustomPageTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// The pointer is borrowed from the main role. The functions here fetch it afresh each time and
// none stores it.
CPack* CustomPageBag() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBag() : nullptr;
}

// An id of 0 or less stands for an empty slot and gives null without a search. An item no longer
// in the bag gives null too, so callers handle both cases alike.
const CCharItem* BagItem(std::int64_t lOnlyID) {
    const CPack* bag = CustomPageBag();
    return lOnlyID > 0 && bag != nullptr ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

// The skill table is keyed here by the book's own item id.
std::shared_ptr<const CSkillPair> BookRow(const CCharItem& item) {
    const auto& skills = CSkillTable::Instance();
    return skills ? skills->GetSkillPair(item.m_nItemID) : nullptr;
}

// The index-th cost pair of the making; id and count 0 beyond the pairs.
std::pair<std::int32_t, std::int32_t> CostPair(std::int32_t index) {
    std::int32_t id = 0, count = 0;
    CommonXML::Instance().GetCustomItemID(index, id, count);
    return {id, count};
}

}  // namespace

// The component lives on the root object, so the pooled list cells persist between calls. The
// detail pointer is written again on every call, which keeps a reused or copied page tied to the
// screen that asked.
HeroDetailCustomPage* HeroDetailCustomPage::Of(HeroDetailLogic& detail) {
    stage::SceneNode* root = detail.GetRootObj();
    if (root == nullptr) return nullptr;
    HeroDetailCustomPage* page = root->GetComponent<HeroDetailCustomPage>();
    if (page == nullptr) page = root->AddComponent<HeroDetailCustomPage>();
    page->m_pDetail = &detail;
    return page;
}

HeroDetailCustomPage* HeroDetailCustomPage::Current() {
    HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
    return detail != nullptr ? Of(*detail) : nullptr;
}

stage::SceneNode* HeroDetailCustomPage::W(const char* name) const {
    return m_pDetail != nullptr ? m_pDetail->Widget(name) : nullptr;
}

bool HeroDetailCustomPage::OnWidget(std::string_view handler, stage::SceneNode* /*obj*/) {
    // Handler names are the cell name plus "OnButtonClick": "CustomSkill2OnButtonClick" matches at
    // i = 1 and empties slot 1.
    for (std::int32_t i = 0; i < kMaterialCells; ++i)
        if (handler == std::string(kMaterialCellNames[i]) + "OnButtonClick") {
            RemoveSelectCustomSkill(i);
            return true;
        }
    for (std::int32_t i = 0; i < 2; ++i)
        if (handler == std::string(kCostCellNames[i]) + "OnButtonClick") {
            ShowCustomNeedItemTips(i);
            return true;
        }
    if (handler == "Button_CustomOnButtonClick") {
        StartCustomSkill();
        return true;
    }
    return false;
}

// ---- drawing

void HeroDetailCustomPage::RefreshCustomSkill(CHero* /*pHero*/, bool bReset) {
    const HeroData& state = HeroData::GetInstance();
    for (std::int32_t i = 0; i < kMaterialCells; ++i) {
        stage::SceneNode* cell = W(kMaterialCellNames[i]);
        // A slot whose item has left the bag is drawn empty, yet its id stays in HeroData;
        // StartCustomSkill counts the items really held for that reason.
        const CCharItem* item = BagItem(state.GetCustomSkillOnlyID(i));
        if (item != nullptr)
            UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item->m_nItemID), item, false, false, false,
                                      false, false, false);
        else
            UICommon::ClearItemIcon(cell, true, true);
    }
    for (std::int32_t i = 0; i < 2; ++i) {
        const auto [id, count] = CostPair(i);
        stage::SceneNode* cell = W(kCostCellNames[i]);
        // Fewer configured pairs: the cell of item 0 is an empty one.
        if (id < 1) {
            UICommon::ClearItemIcon(cell, true, true);
            continue;
        }
        const auto row = uicommoncell::ItemRow(id);
        // Without an item row the icon falls back to quality 1.
        const std::int32_t quality = row ? row->GetFirstQuality() : 1;
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(id), quality, count, false, false, false, true,
                                  false, false, false, false);
    }
    herocell::SetText(m_pDetail != nullptr && m_pDetail->GetUI() != nullptr
                          ? m_pDetail->GetUI()->GetLabel_CustomSkillObject()
                          : nullptr,
                      std::string());
    RefreshCustomBagSkill(bReset);
}

void HeroDetailCustomPage::RefreshCustomBagSkill(bool bReset) {
    HeroDetailUI* ui = m_pDetail != nullptr ? m_pDetail->GetUI() : nullptr;
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_SelCustomSkillObject() : nullptr;
    stage::SceneNode* tmpl = W("SelCustomSkillInfo");
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr) return;
    // The template itself stays hidden and is only cloned, so each new clone has to be activated.
    tmpl->SetActive(false);
    const HeroData& state = HeroData::GetInstance();
    const CPack* bag = CustomPageBag();
    const std::int32_t quality = CommonXML::Instance().m_nCustomSkillQuality;
    std::optional<CPack::ItemList> candidates;
    if (bag != nullptr) {
        // The book in the first slot narrows the list to its own skill type and child type at the
        // configured quality. If that book has no skill row, candidates stays unset and the list
        // is empty.
        if (const CCharItem* first = BagItem(state.GetCustomSkillOnlyID(0))) {
            if (const auto row = BookRow(*first)) {
                const std::vector<std::int32_t> qualities{quality};
                candidates = ItemLogicCommon::GetSkillByQuality(
                    *bag, static_cast<std::int32_t>(row->m_eSkillType),
                    static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType)), &qualities);
            }
        } else {
            // With no usable first book, everything of the configured quality is offered.
            candidates = bag->GetSkillListByOnlyQuality(quality);
        }
    }
    const std::size_t n = candidates ? candidates->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<CCharItem>& item = (*candidates)[i];
        const std::int64_t lOnlyID = item ? item->nOnlyInt : 0;
        const std::int32_t nSel = lOnlyID > 0 ? state.GetSelCustomMatCnt(lOnlyID) : 0;
        // Cells are reused by position. A pooled reference that yields null is replaced at the
        // same index, so the later cells keep their places.
        stage::SceneNode* cell = i < m_lstCustomBagObj.size() ? m_lstCustomBagObj[i].Get() : nullptr;
        if (cell != nullptr) {
            cell->SetActive(true);
        } else {
            cell = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
            if (cell == nullptr) continue;
            cell->SetActive(true);
            if (cell->GetComponent<SelCustomSkillInfoCtrl>() == nullptr) cell->AddComponent<SelCustomSkillInfoCtrl>();
            // Handlers are registered only when a cell is created; reused cells already have
            // theirs.
            RegisterSelCustomInfoOnButtonClick(cell);
            if (i < m_lstCustomBagObj.size()) m_lstCustomBagObj[i] = stage::NodeRef(cell);
            else m_lstCustomBagObj.emplace_back(cell);
        }
        // Done for reused cells as well, because position i may now stand for another item.
        cell->SetName(std::to_string(lOnlyID));
        if (auto* ctrl = cell->GetComponent<SelCustomSkillInfoCtrl>())
            ctrl->UpdateData(item.get(), lOnlyID == state.m_lCustomSkillOnlyID, nSel);
    }
    // Surplus cells are hidden and kept for the next refill: with 2 candidates and 5 pooled cells,
    // indexes 2 to 4 go dark.
    for (std::size_t i = n; i < m_lstCustomBagObj.size(); ++i) herocell::Show(m_lstCustomBagObj[i].Get(), false);
    grid->Reposition();
    // Choosing a book passes true and returns the list to its start; removing one passes false and
    // leaves the scroll position alone.
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// The click handler looks the page up when the tap arrives instead of capturing it. The press
// handler does capture the detail pointer, so the screen has to outlive this registration.
void HeroDetailCustomPage::RegisterSelCustomInfoOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr || m_pDetail == nullptr) return;
    Logic::RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    router.AddClickNotify(obj, [](stage::SceneNode* o) {
        if (HeroDetailCustomPage* page = Current()) page->SelCustomCtrlOnButtonClick(o);
    });
    HeroDetailLogic* detail = m_pDetail;
    router.AddPressNotify(obj, [detail](stage::SceneNode* o, bool bDown) { detail->OnBtnPress(o, bDown); });
}

// ---- choosing and removing materials

void HeroDetailCustomPage::SelCustomCtrlOnButtonClick(stage::SceneNode* obj) {
    auto* ctrl = obj != nullptr ? obj->GetComponent<SelCustomSkillInfoCtrl>() : nullptr;
    if (ctrl == nullptr) return;
    const std::int64_t lOnlyID = ctrl->GetOnlyID();
    if (lOnlyID < 1) return;
    HeroData& state = HeroData::GetInstance();
    // An index outside 0 to 2 is taken as no free slot, and the tap does nothing.
    const std::int32_t index = state.GetEmptyCustomMatIndex();
    if (index < 0 || index >= kMaterialCells) return;
    // Compared by item id, not by the unique id: two copies of one book have different unique ids
    // but the same m_nItemID, so the second copy is refused.
    if (const CCharItem* item = BagItem(lOnlyID); item != nullptr && state.GetCustomSkillCount(item->m_nItemID) > 0) {
        CustomPageTip(LogicCommon::TableString(eEnumType_NoCanUseSameSkillEx));
        return;
    }
    // The slot has to be filled before the redraw, because the list is filtered by what slot 0
    // holds. The first choice therefore narrows the list at once.
    state.SetCustomSkillByIndex(index, lOnlyID);
    ctrl->SetSelect(true);
    state.m_lCustomSkillOnlyID = lOnlyID;
    RefreshCustomSkill(state.m_pHero.get(), true);
}

void HeroDetailCustomPage::RemoveSelectCustomSkill(std::int32_t nIndex) {
    if (nIndex < 0 || nIndex >= kMaterialCells) return;
    HeroData& state = HeroData::GetInstance();
    state.m_lCustomSkillOnlyID = 0;
    // The other slots were chosen from a list filtered by slot 0, so emptying it empties them all.
    // Removing slot 1 or 2 leaves the rest in place.
    if (nIndex == 0) {
        for (std::int32_t i = 0; i < kMaterialCells; ++i) state.SetCustomSkillByIndex(i, 0);
    } else {
        state.SetCustomSkillByIndex(nIndex, 0);
    }
    RefreshCustomSkill(state.m_pHero.get(), false);
}

void HeroDetailCustomPage::ShowCustomNeedItemTips(std::int32_t index) {
    const auto [id, count] = CostPair(index);
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    if (tips == nullptr) return;
    // An id that does not fit 16 bits becomes 0 rather than being cut down to a different item:
    // 65537 would otherwise turn into 1.
    const std::uint16_t ustItemID = id >= 1 && id <= 0xFFFF ? static_cast<std::uint16_t>(id) : 0;
    tips->RefeashItemInfo(ustItemID, count, ItemShowType::eType_StorePack, nullptr, true, false, false, false, false);
}

// ---- making

void HeroDetailCustomPage::StartCustomSkill() {
    HeroData& state = HeroData::GetInstance();
    // This copy of the shared pointer keeps the hero alive for the whole call, even if the
    // selection changes.
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    if (state.GetCustomMatCount() < kMaterialCells) {
        CustomPageTip(LogicCommon::TableString(eEnumType_CustomNoSkillCount));
        return;
    }
    // The deciding book's child type selects which of the hero's GetXiuWei values is compared with
    // the configured need; a value equal to the need passes.
    const CCharItem* deciding = BagItem(state.GetFirstCustomSkillID());
    const auto row = deciding != nullptr ? BookRow(*deciding) : nullptr;
    if (!row || row->m_nID < 1) return;
    const CommonXML& xml = CommonXML::Instance();
    const auto childType = static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
    if (hero->GetHeroInfo().GetXiuWei(childType) < xml.m_nCustomNeedXiuWei) {
        CustomPageTip(LogicCommon::TableFormat(eEnumType_CustomNoXiuWeiInfo, row->strChildShow(),
                                    xml.m_nCustomNeedXiuWei));
        return;
    }
    CPack* bag = CustomPageBag();
    if (bag == nullptr) return;
    // Stops at the first cost item that falls short, so at most one tip appears. An item without a
    // table row gives no tip but still ends the making.
    for (const auto& [id, count] : xml.m_dicCustomNeedItem) {
        if (bag->GetItemCount(id) >= count) continue;
        if (const auto item = uicommoncell::ItemRow(id))
            CustomPageTip(LogicCommon::TableFormat(eEnumType_CustomNoItemInfo, item->GetItemName()));
        return;
    }
    // At least one free place in the bag is required before anything is sent.
    if (ItemLogicCommon::GetNullBagCount(*bag) < 1) {
        CustomPageTip(LogicCommon::TableString(eEnumType_Pack_NoEnoughtCount));
        return;
    }
    if (state.m_lstCustomSkillMat.size() < static_cast<std::size_t>(kMaterialCells)) return;
    // Two counts are needed: held finds books that have left the bag, ids finds repeats. Items 10,
    // 10 and 11 give held 3 but only 2 ids, so the making is refused.
    std::set<std::int32_t> ids;
    std::size_t held = 0;
    for (const std::int64_t lOnlyID : state.m_lstCustomSkillMat)
        if (const CCharItem* item = BagItem(lOnlyID)) {
            ids.insert(item->m_nItemID);
            ++held;
        }
    if (held != static_cast<std::size_t>(kMaterialCells) || ids.size() != static_cast<std::size_t>(kMaterialCells)) {
        CustomPageTip(LogicCommon::TableString(eEnumType_NoCanUseSameSkill));
        return;
    }
    // The effect starts only when the request reports success, so a failed send leaves the page as
    // it was.
    if (!HeroNet::Instance().ReqStartCustomSkill()) return;
    ShowCustomSkill(true);
}

// ---- the creation effect

void HeroDetailCustomPage::ShowCustomSkill(bool bShow) {
    // The box is switched before the effect is looked up, so it follows bShow even when the sprite
    // or its effect is missing.
    ShowCustomSkillBox(bShow);
    stage::SceneNode* sprite = W("Sprite_CustomEff");
    auto* effect = sprite != nullptr ? sprite->GetComponent<UIEffectCtrl>() : nullptr;
    if (effect == nullptr) return;
    // Switched off in both cases: hiding ends here, while showing turns the effect on again from a
    // disabled state even if it was still enabled.
    effect->SetEnabled(false);
    if (!bShow) return;
    effect->SetEnabled(true);
    // The screen receives the effect's own lifetime, so the two durations cannot drift apart.
    if (m_pDetail != nullptr) m_pDetail->StartCustomEff(effect->fLifeTime);
}

void HeroDetailCustomPage::ShowCustomSkillBox(bool bShow) { herocell::Show(W("Sprite_CustomEffBox"), bShow); }

void HeroDetailCustomPage::StartSelectCustomSkill(std::int32_t index) {
    if (LearnSkillLogic* learn = LearnSkillLogic::GetInstance()) learn->ShowSelCustomSkill(index);
}
