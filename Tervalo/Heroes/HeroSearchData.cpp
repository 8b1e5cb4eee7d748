/*
 * Keeps the hero search state that the search screen and the material picker share, and opens the
 * screen in either mode. The picker first fixes the edited slot, then UpdateOnlyID loads that
 * slot's id as the chosen item, and SetOnlyID or RemoveOnlyID changes the slot. ShowSearch and
 * ShowExporeMapID set the mode and slots before they show the screen, because showing it draws
 * from this state.
 */
#include "Tervalo/Heroes/HeroSearchData.h"

#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroSearchLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/Logic.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<HeroSearchData>& Holder() {
    static std::unique_ptr<HeroSearchData> holder;
    return holder;
}

}  // namespace

// A reset destroys the object, so a reference taken earlier must not be used after it; the next
// call builds a new object and registers the reset again.
HeroSearchData& HeroSearchData::GetInstance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<HeroSearchData>();
        ResetRegistry::Register(&HeroSearchData::ResetInstance);
    }
    return *holder;
}

void HeroSearchData::ResetInstance() { Holder().reset(); }

std::int64_t HeroSearchData::GetOnlyIDByType(std::int32_t eType) const {
    return IsSlot(eType) ? m_lstSearchItem[static_cast<std::size_t>(eType)] : 0;
}

void HeroSearchData::SetOnlyID(std::int64_t lOnlyID) {
    if (IsSlot(m_eCurSelSearchType)) m_lstSearchItem[static_cast<std::size_t>(m_eCurSelSearchType)] = lOnlyID;
}

void HeroSearchData::RemoveOnlyID() {
    m_lCurItemOnlyID = 0;
    SetOnlyID(0);
}

void HeroSearchData::UpdateOnlyID() { m_lCurItemOnlyID = GetOnlyIDByType(m_eCurSelSearchType); }

bool HeroSearchData::IsSearchItem(std::int64_t lOnlyID) const {
    // The test for above 0 stops id 0 from matching an empty slot.
    const std::int64_t held = GetOnlyIDByType(m_eCurSelSearchType);
    return held > 0 && held == lOnlyID;
}

std::vector<std::int64_t> HeroSearchData::GetSearchItem() const {
    return std::vector<std::int64_t>(m_lstSearchItem.begin(), m_lstSearchItem.end());
}

// Slots 7, 0, 7, 9, 0 give {7: 2, 9: 1}, so a stack placed twice counts as two uses.
std::map<std::int64_t, std::int32_t> HeroSearchData::GetSelSearchItemCount() const {
    std::map<std::int64_t, std::int32_t> uses;
    for (const std::int64_t id : m_lstSearchItem) {
        if (id > 0) ++uses[id];
    }
    return uses;
}

void HeroSearchData::UpdateData() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const auto list = role ? role->GetSearchList() : std::nullopt;
    if (!list) {
        ClearSearchItem();
        return;
    }
    // The chosen item is dropped because it belonged to the old slot contents.
    m_lCurItemOnlyID = 0;
    m_lstSearchItem = *list;
}

void HeroSearchData::ClearSearchItem() {
    m_lCurItemOnlyID = 0;
    m_lstSearchItem.fill(0);
}

void HeroSearchData::ShowSearch(std::int32_t nFoodID) {
    m_eCurSelType = eHeroSearch_Search;
    UpdateData();
    HeroSearchLogic* screen = HeroSearchLogic::GetInstance();
    if (screen != nullptr && !screen->IsShow()) screen->SetVisible(true);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    if (nFoodID >= 1 && bag != nullptr) {
        // The food goes in after UpdateData, which would overwrite it; without a matching stack
        // the player's own food stays.
        if (const CCharItem* food = bag->GetItemByItemID(nFoodID)) {
            m_eCurSelSearchType = eSearchSel_Food;
            m_lstSearchItem[eSearchSel_Food] = food->nOnlyInt;
        }
    }
    // Showing the screen already drew it, but before the food was preselected, so it is drawn
    // again.
    if (screen != nullptr) screen->Refresh(false);
}

void HeroSearchData::ShowExporeMapID(std::int32_t nMapID) {
    if (Logic* list = Logic::FindLogicModule(eUI_WorldExportMap); list != nullptr && list->IsShow())
        list->SetVisible(false);
    m_eCurSelType = eHeroSearch_Expore;
    ClearSearchItem();
    m_nExporeMapID = nMapID;
    HeroSearchLogic* screen = HeroSearchLogic::GetInstance();
    if (screen != nullptr && !screen->IsShow()) screen->SetVisible(true);
}
