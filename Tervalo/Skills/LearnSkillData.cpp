/*
 * Holds the state behind the learn-skill screen in its two uses: choosing a skill for the selected
 * hero to learn, and choosing a bag book as material for a custom skill. Each update method
 * rebuilds its list and selects the first entry, or hides the screen with a tip when nothing
 * qualifies. The SetSel methods then move the selection within that list. The Ack methods apply
 * the server's answer to the hero and ask the UI to refresh.
 */
#include "Tervalo/Skills/LearnSkillData.h"

#include <algorithm>
#include <climits>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<LearnSkillData>& LearnSkillHolder() {
    static std::unique_ptr<LearnSkillData> holder;
    return holder;
}

std::shared_ptr<const CSkillPair> LearnSkillRow(std::int64_t id) {
    const auto& skills = CSkillTable::Instance();
    // An id beyond 32 bits is no table row: its low half must not name one.
    if (!skills || id < INT32_MIN || id > INT32_MAX) return nullptr;
    return skills->GetSkillPair(static_cast<std::int32_t>(id));
}

void HideLearnSkillScreen() {
    // The screen is found by its id at each call; if none is registered, nothing happens.
    if (Logic* screen = Logic::FindLogicModule(eUI_LearnSkill)) screen->SetVisible(false);
}

template <class... Args>
void LearnSkillTip(std::int32_t nText, const Args&... args) {
    // The text row supplies the pattern and args fill it in; an empty result shows no tip.
    const std::string text = TableText::Format(nText, LogicCommon::TableString(nText), args...);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

}  // namespace

LearnSkillData& LearnSkillData::GetInstance() {
    auto& holder = LearnSkillHolder();
    if (!holder) {
        holder = std::make_unique<LearnSkillData>();
        // A reset drops the object, so the next GetInstance makes a new one and registers again.
        ResetRegistry::Register(&LearnSkillData::ResetInstance);
    }
    return *holder;
}

void LearnSkillData::ResetInstance() { LearnSkillHolder().reset(); }

void LearnSkillData::UpdateCanLearnSkill() {
    // AckLearnSkill raises this flag to ask for a new list; building the list answers it.
    m_bIsNeedReset = false;
    m_pSelLearnSkill.reset();
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    m_lstCanLearnSkill = GameHeroMgr::Instance().GetCanLearnSkill(hero);
    // Sorted before the first entry is taken below, so the order decides the initial selection.
    // Without a hero the child type passed is 0.
    SkillLogicCommon::SortLearnSkill(m_lstCanLearnSkill, hero ? hero->GetSelSkillChildType() : 0);
    if (m_lstCanLearnSkill.empty()) {
        HideLearnSkillScreen();
        LearnSkillTip(eEnumType_NoLearnSkillCnt);
        return;
    }
    // The selection is a copy of the entry, so it stays valid when the list is rebuilt.
    m_pSelLearnSkill = m_lstCanLearnSkill.front();
}

void LearnSkillData::SetSelSkill(std::int64_t lID) {
    const auto it = std::find_if(m_lstCanLearnSkill.begin(), m_lstCanLearnSkill.end(),
                                 [lID](const CCanLearnSkill& e) { return e.nSkillID == lID; });
    // An id that is not in the list clears the selection instead of keeping the old one.
    if (it == m_lstCanLearnSkill.end()) m_pSelLearnSkill.reset();
    else m_pSelLearnSkill = *it;
}

void LearnSkillData::UpdateCanSelSkillMat() {
    m_bIsNeedReset = false;
    m_pSelLearnSkill.reset();
    m_pSelCustomSkillMat.reset();
    HeroData& state = HeroData::GetInstance();
    if (!state.m_pHero) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    // eChildType_Max stands for no restriction. It remains when no first book is placed, or when
    // that book is not in the bag or has no skill row.
    std::int32_t nConstraint = eChildType_Max;
    if (bag != nullptr) {
        // The first placed book fixes the child type that the other materials must share.
        if (const auto placed = bag->GetItemByOnlyeID(state.GetFirstCustomSkillID())) {
            if (const auto row = LearnSkillRow(placed->m_nItemID))
                nConstraint = static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
        }
    }
    m_lstCanSelCustomSkill.clear();
    if (bag != nullptr && items) {
        GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
        for (const std::shared_ptr<CCharItem>& item : bag->GetPackItems()) {
            if (!item) continue;
            const auto itemRow = items->GetItemPair(item->m_nItemID);
            if (!itemRow || itemRow->ItemType() != eItem_Type::eType_JiNeng) continue;
            // Only books of exactly the material quality count, and an item whose id names a
            // custom skill is no material.
            if (item->m_nQuality != kCustomMatQuality || custom.IsCustomSkill(item->m_nItemID)) continue;
            const auto row = LearnSkillRow(item->m_nItemID);
            if (!row) continue;
            if (nConstraint != eChildType_Max) {
                // A child type outside 1 to 11 lets no book through, so the list ends up empty and
                // the screen closes below.
                if (nConstraint < 1 || nConstraint > 11) continue;
                if (static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType)) != nConstraint) continue;
                const std::int32_t slot = state.GetCustomSkillMatIndex(item->nOnlyInt);
                // A book may fill only one slot, but the one already in the slot being chosen
                // stays on offer. While slot 2 is chosen, a book in slot 0 is skipped; one in slot
                // 2 or in none (-1) is kept.
                if (slot != -1 && slot != m_nSelCustomMatIndex) continue;
            }
            m_lstCanSelCustomSkill.push_back(item);
        }
    }
    if (m_lstCanSelCustomSkill.empty()) {
        HideLearnSkillScreen();
        LearnSkillTip(eEnumType_NoCustomSkillInfo);
        return;
    }
    // The selection shares the item with the list, so the book stays alive while selected.
    m_pSelCustomSkillMat = m_lstCanSelCustomSkill.front();
}

void LearnSkillData::SetSelCustomSkillMat(std::int64_t lID) {
    const auto it = std::find_if(m_lstCanSelCustomSkill.begin(), m_lstCanSelCustomSkill.end(),
                                 [lID](const std::shared_ptr<CCharItem>& i) { return i && i->nOnlyInt == lID; });
    // Books are matched by only id, as the bag may hold several of the same skill; an unknown id
    // selects nothing.
    m_pSelCustomSkillMat = it == m_lstCanSelCustomSkill.end() ? nullptr : *it;
}

std::int64_t LearnSkillData::GetSelCustomMatSkillID() const {
    // 0 means that no material is selected.
    return m_pSelCustomSkillMat ? m_pSelCustomSkillMat->nOnlyInt : 0;
}

void LearnSkillData::AckLearnSkill(const std::shared_ptr<CHero>& pHero, std::int64_t nLearnSkillID,
                                   std::int32_t nSkillMaxLv) {
    if (!pHero) return;
    // A newly learnt skill starts at level 1; the reply supplies its upper limit.
    pHero->AddSkill(nLearnSkillID, 1, nSkillMaxLv);
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    // Called for table skills as well: they have no entry in the custom level map, so the call
    // leaves them alone.
    custom.ChangeCustomSkill_Learn(nLearnSkillID, pHero->OnlyID());
    HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
    const bool bDetailShown = detail != nullptr && detail->IsShow();
    // Turns the detail screen to the page of the skill just chosen. The type comes from the skill
    // table, so custom skills, which are named by an only id, are left out.
    if (bDetailShown && m_pSelLearnSkill && !custom.IsCustomSkill(m_pSelLearnSkill->nSkillID)) {
        const auto row = LearnSkillRow(m_pSelLearnSkill->nSkillID);
        if (!row) return;
        HeroData::GetInstance().ShowSkillType(static_cast<std::int32_t>(CSkillTable::GetType(row->m_strType)));
    }
    if (detail != nullptr && detail->IsShow()) {
        GuideData& guide = GuideData::GetInstance();
        if (guide.IsGuiding()) {
            // During a guide the learn screen closes before the next guide step is shown.
            HideLearnSkillScreen();
            guide.ShowGuideStep(false, false);
        }
    }
    // Stays set until one of the two update methods builds a list again.
    m_bIsNeedReset = true;
    UIUpdate::Instance().NowUpdateAlert(true);
    UIUpdate::Instance().NeedUpdateUI(true);
}

void LearnSkillData::AckLearnSectSkill(const std::shared_ptr<CHero>& pHero, std::int32_t nSkillID,
                                       std::int32_t nMaxLv) {
    const auto row = LearnSkillRow(nSkillID);
    if (!row) return;
    if (pHero) {
        // A skill the hero already has keeps its level and only its limit changes; adding it again
        // would pass level 1.
        if (pHero->HaveThisSkill(nSkillID)) pHero->SetSkillLvMax(nSkillID, nMaxLv);
        else pHero->AddSkill(nSkillID, 1, nMaxLv);
    }
    m_nSelLearnSkillID = 0;
    // The tip and the refresh follow even without a hero; only an unknown skill id stops the
    // method, at the row check.
    LearnSkillTip(eEnumType_LearnSkillSucc, row->m_strName);
    UIUpdate::Instance().NeedUpdateUI(true);
}
