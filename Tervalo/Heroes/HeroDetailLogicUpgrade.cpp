// The star upgrade page's material hero cells; the page itself is
// HeroDetailUpgradePage.

#include "Tervalo/Heroes/HeroDetailLogic.h"

#include "Stage/ui/GridLayout.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogicParts.h"
#include "Tervalo/Heroes/HeroDetailUpgradePage.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxButtons.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CExp_HeroStarPair.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "Utilites/Core/OutsideValue.h"

// The hero head cells, shared with the other hero screens, and the upgrade
// page's answer.
namespace herodetail {
namespace {

bool IsHeadSelected(stage::SceneNode& cell) { return CellOf<HeroHeadInfoCtrl>(cell).IsSel(); }
void SetHeadSelPic(stage::SceneNode& cell, bool bShow) { CellOf<HeroHeadInfoCtrl>(cell).SetSelPicVisable(bShow); }
// The head's handler expects the button object, not the cell, so it is fetched from the same
// control.
void HeadClicked(stage::SceneNode& cell) {
    HeroHeadInfoCtrl& head = CellOf<HeroHeadInfoCtrl>(cell);
    head.Button_HeroOnClick(head.GetHeroHeadInfoBtnObj());
}
// The upgrade page's answer to a tapped material: taken or not.
void OnUpgradeStar(bool bYes) {
    // The page is looked up when the answer arrives; if there is no current page by then, the
    // answer is dropped.
    if (HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current()) upgrade->OnUpgradeStar(bYes);
}

}  // namespace
}  // namespace herodetail

// ---- the upgrade page's material hero cells

void HeroDetailLogic::RegisterHeroHeadBtnOnClick(stage::SceneNode* cell, stage::SceneNode* obj) {
    if (cell == nullptr || obj == nullptr) return;
    RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    // The head is reached through a reference that is checked at click time, because the handler
    // may outlive the cell.
    stage::NodeRef ref(cell);
    router.AddClickNotify(obj, [ref](stage::SceneNode*) {
        if (stage::SceneNode* c = ref.Get()) herodetail::HeadClicked(*c);
    });
    router.AddPressNotify(obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress_SelectHero(o, bDown); });
}

// Cells are hidden, not destroyed, and stay in m_mapShowHero. The loop takes the keys to run from
// 0 to size - 1; a key that is not there is skipped, and find is used so that the lookup adds no
// empty entry.
void HeroDetailLogic::ClearAllHero() {
    HeroDetailUI* ui = GetUI();
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_HeroUpgradeObject() : nullptr;
    if (grid == nullptr) return;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_mapShowHero.size()); ++i) {
        const auto it = m_mapShowHero.find(i);
        if (it != m_mapShowHero.end()) herodetail::ShowDetailNode(it->second.Get(), false);
    }
    grid->Reposition();
}

// A cell is recognised by its name, the hero's only id in decimal. ClearAllHero hides cells
// without renaming them, so the active test keeps an id from matching a cell that is no longer
// shown.
stage::SceneNode* HeroDetailLogic::ActiveHeroCell(std::int64_t lOnlyID) const {
    const std::string name = std::to_string(lOnlyID);
    for (const auto& [index, ref] : m_mapShowHero) {
        stage::SceneNode* cell = ref.Get();
        if (cell != nullptr && cell->ActiveSelf() && cell->Name() == name) return cell;
    }
    return nullptr;
}

// With bReset the waiting experience is summed again from zero; without it only the selection
// marks are drawn. Two chosen heroes worth 100 and 50 give 150, and a later call without bReset
// leaves 150. Clearing the sum first keeps repeated resets from adding up.
void HeroDetailLogic::RefreshSelectHero(bool bReset) {
    HeroData& state = HeroData::GetInstance();
    if (bReset) state.m_nWaitAddValue = 0;
    const auto& stars = CExp_HeroStarTable::Instance();
    for (const std::int64_t lOnlyID : state.m_lstSelectList) {
        stage::SceneNode* cell = ActiveHeroCell(lOnlyID);
        // A chosen hero without a visible cell gets no mark and adds no experience.
        if (cell == nullptr) continue;
        herodetail::SetHeadSelPic(*cell, true);
        if (!bReset) continue;
        const GameHeroMgr::HeroPtr mat = GameHeroMgr::Instance().FindHero(lOnlyID, false);
        // The experience depends on the material's quality and star level together. A hero that is
        // not found, or a pair without a row, adds nothing.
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
    // A hero in the fight state cannot be used as material; the tap is ignored without a tip.
    if (!hero || hero->State() == eHS_Fight) return;
    CMainRole* role = herodetail::DetailRole();
    // The bag must have room for as many pieces as the hero has equipped, or the tap is ignored.
    if (role == nullptr || !role->HaveNullBagCount(hero->GetEquipPartCount())) return;
    if (state.m_lstSelectList.size() >= kMaxUpgradeMaterials) {
        herodetail::DetailTip(herodetail::DetailText(eEnumType_StarSelMax));
        return;
    }
    // OnUpgradeStar passes on only yes or no, so the tapped id is stored before either path can
    // answer.
    state.m_lSelMatHeroOnlyID = lHeroOnlyID;
    // No question is asked for a material of plain quality without stars, or for one already
    // selected. A plain hero with one star that is not yet selected does bring up the box.
    if ((hero->GetQuality() <= kPlainMaterialQuality && hero->GetStarLevel() < 1) || herodetail::IsHeadSelected(*cell)) {
        herodetail::OnUpgradeStar(true);
        return;
    }
    // The callback captures nothing, so it stays valid however long the box is open.
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(herodetail::DetailText(eEnumType_WarmAlarm), herodetail::DetailText(eEnumType_HeroUpgradeStarTips),
                  [](bool bYes) { herodetail::OnUpgradeStar(bYes); }, eTypeYesNo);
}
