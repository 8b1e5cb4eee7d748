// The tavern's four slots: their records, loaded from the server's refresh,
// the standing place of each slot in the tavern scene and the town, and the
// hiring of a slot's hero.

#include "Tervalo/Heroes/GameHeroMgr.h"

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/Town/WineHouseNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {
constexpr std::int32_t kStandingPlaces = 4;

// Checks against the fixed number of slots, not the current list length. A list may still be
// shorter, so callers that index it need their own size check or must grow it first.
bool IsShopSlot(std::int32_t nIndex) {
    if (nIndex >= 0 && nIndex < static_cast<std::int32_t>(GameHeroMgr::kShopSlots)) return true;
    DebugCustom::LogError("shophero: index out of range,index = " + std::to_string(nIndex));
    return false;
}
}  // namespace

void GameHeroMgr::SetShopRandHero(const std::vector<S_Hero>& lstRandHero) {
    // Records past the slots are ignored; a slot without a record gets a new
    // one, which joins the state lists at their next rebuild.
    for (std::size_t i = 0; i < lstRandHero.size() && i < m_lstShopHero.size(); ++i) {
        // A reference, so a record made here lands in the list itself. An existing record is
        // refilled in place, and whoever holds its pointer sees the new hero.
        HeroPtr& slot = m_lstShopHero[i];
        if (!slot) slot = HeroPtr(CHero::Make());
        slot->SetServerData(lstRandHero[i], true);
    }
    // All slots get new places on each refresh, even when the server sent fewer records than there
    // are slots.
    RandShopHeroPos();
}

void GameHeroMgr::RandShopHeroPos() {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kShopSlots); ++i) {
        SetShopHeroPos(i, UnManagedHelper::rand(0, kStandingPlaces));
    }
}

// An index past the end is appended, not padded: with two places stored, index 3 becomes entry 2.
// Places therefore have to be filled in ascending order, as RandShopHeroPos does. Without a hero
// block nothing is stored.
void GameHeroMgr::SetShopHeroPos(std::int32_t nIndex, std::int32_t npos) {
    HeroDataInfo* block = HeroBlock();
    if (block == nullptr || nIndex < 0) return;
    std::vector<std::int32_t>& places = block->m_lstShopHeroPos;
    if (static_cast<std::size_t>(nIndex) < places.size()) {
        places[static_cast<std::size_t>(nIndex)] = npos;
    } else {
        places.push_back(npos);
    }
}

// Place 0 stands in for whatever is missing: no block, an index out of range or a negative stored
// place.
std::int32_t GameHeroMgr::GetShopHeroPos(std::int32_t nIndex) const {
    const HeroDataInfo* block = HeroBlock();
    if (block == nullptr || nIndex < 0) return 0;
    const std::vector<std::int32_t>& places = block->m_lstShopHeroPos;
    if (static_cast<std::size_t>(nIndex) >= places.size()) return 0;
    const std::int32_t place = places[static_cast<std::size_t>(nIndex)];
    return place < 0 ? 0 : place;
}

// Reads the state list, not m_lstShopHero, so a record newly put into a slot is found here only
// after the state lists are rebuilt.
GameHeroMgr::HeroPtr GameHeroMgr::GetShopHeroByIndex(std::int32_t nIndex) {
    const HeroList* list = GetHeroListByState(eHS_WineHouse);
    if (nIndex < 0 || list == nullptr || static_cast<std::size_t>(nIndex) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(nIndex)];
}

// Resets the record in place; the pointer stays in its slot.
void GameHeroMgr::ClearShopHero(CHero* pHero) {
    if (pHero != nullptr) pHero->Init();
}

// ---- the client's own rolls of the slots

void GameHeroMgr::RandShopHero(bool bMoney, bool bSliver) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kShopSlots); ++i) RandHero(i, bMoney, bSliver);
}

void GameHeroMgr::RandShopHero(std::int32_t nIndex) { RandHero(nIndex, false, false); }

void GameHeroMgr::RandHero(std::int32_t nIndex, bool bMoney, bool bSliver) {
    if (!IsShopSlot(nIndex)) return;
    // A slot the list does not reach yet gets new records up to it.
    while (m_lstShopHero.size() <= static_cast<std::size_t>(nIndex)) {
        // SetShopHero appends when the index equals the list's size, so each pass adds one record
        // and the loop ends. With one record and nIndex 3 it makes slots 1, 2 and 3.
        SetShopHero(static_cast<std::int32_t>(m_lstShopHero.size()), HeroPtr(CHero::Make()));
    }
    // Taken only after the loop, since appending to the list could invalidate an earlier
    // reference.
    HeroPtr& slot = m_lstShopHero[static_cast<std::size_t>(nIndex)];
    if (!slot) SetShopHero(nIndex, HeroPtr(CHero::Make()));
    // The id -1 makes the other RandHero draw a row from the hero table instead of looking one up.
    // If there is no row, the record stays as Init left it and the steps below still run on it.
    if (!RandHero(slot.get(), bMoney, bSliver, -1)) DebugCustom::LogError("create shop hero error");
    slot->InitManulSkill();
    slot->Update();
    SetShopHeroPos(nIndex, UnManagedHelper::rand(0, kStandingPlaces));
}

void GameHeroMgr::SetServerShopRandHero(const S_Hero& heroinfo, std::int32_t nIndex) {
    if (!IsShopSlot(nIndex)) return;
    if (static_cast<std::size_t>(nIndex) < m_lstShopHero.size() && m_lstShopHero[static_cast<std::size_t>(nIndex)]) {
        m_lstShopHero[static_cast<std::size_t>(nIndex)]->SetServerData(heroinfo, true);
        return;
    }
    m_lstShopHero.push_back(HeroPtr(CHero::Make()));
    m_lstShopHero.back()->SetServerData(heroinfo, true);
}

// Writes the slot both here and in the player's hero block, then rebuilds the state lists so that
// GetShopHeroByIndex finds the record. Each list decides by its own length whether to replace or
// append.
void GameHeroMgr::SetShopHero(std::int32_t nIndex, const HeroPtr& pHero) {
    if (!IsShopSlot(nIndex)) return;
    const auto at = static_cast<std::size_t>(nIndex);
    const auto put = [&](HeroList& list) {
        if (at < list.size()) {
            list[at] = pHero;
        } else {
            list.push_back(pHero);
        }
    };
    put(m_lstShopHero);
    if (HeroDataInfo* block = HeroBlock()) put(block->m_lstShopHero);
    ResetHeroList();
}

// ---- hiring

namespace {
// Added to the quality to pick the name's colour entry: quality 3 takes entry 21.
constexpr std::int32_t kQualityColourBase = 18;

// Null when the table or the row is missing; the hiring code then stops, as it has no price.
std::shared_ptr<const CQualityPair> QualityRow(const CHero& hero) {
    const std::shared_ptr<CQualityTable>& table = CQualityTable::Instance();
    return table ? table->GetQualityPair(hero.GetQuality()) : nullptr;
}

// The tip of a shortfall: the text directly followed by the missing amount.
void ShowShortfall(int nText, std::int32_t nMissing) {
    hero_rows::ShowTip(hero_rows::TipText(nText) + std::to_string(nMissing));
}
}  // namespace

// The alert quality itself counts as good, and empty entries are passed over.
bool GameHeroMgr::HaveGoodShopHero() {
    const HeroList* list = GetHeroListByState(eHS_WineHouse);
    if (list == nullptr) return false;
    const std::int32_t nAlert = CommonXML::Instance().m_nAlertQuality;
    return std::any_of(list->begin(), list->end(),
                       [nAlert](const HeroPtr& hero) { return hero && hero->GetQuality() >= nAlert; });
}

// A full roster stops the hire before any price is read. A silver price goes first and asks the
// player to confirm; a money price is used only when there is no silver price, and is sent without
// a question.
void GameHeroMgr::TryHeroRecruit(std::int32_t nIndex, TryHeroRecruitCallBack callback) {
    if (nIndex < 0) return;
    if (IsMax()) {
        hero_rows::ShowTip(hero_rows::TipText(eEnumType_HeroMax));
        return;
    }
    const HeroPtr hero = GetShopHeroByIndex(nIndex);
    const std::shared_ptr<const CQualityPair> price = hero ? QualityRow(*hero) : nullptr;
    if (!price) return;
    const std::shared_ptr<CMainRole> role = m_pMaster.lock();
    // Without a master both purses count as 0, so any price of 1 or more ends in the shortfall
    // tip.
    const std::int32_t nSliver = role ? role->GetSliver() : 0;
    const std::int32_t nMoney = role ? role->GetMoney() : 0;
    if (price->m_nSprice >= 1) {
        if (static_cast<float>(price->m_nSprice) > static_cast<float>(nSliver)) {
            // A price of 500 with 380 silver shows 120.
            ShowShortfall(eEnumType_notsliver, price->m_nSprice - nSliver);
            return;
        }
        const CHeroPair* row = hero_rows::HeroRow(hero->ID());
        MessageBoxLogic* box = MessageBoxLogic::GetInstance();
        if (row == nullptr || box == nullptr) return;
        const std::string colour =
            CColor_Configure::Instance().getColorString(hero->GetQuality() + kQualityColourBase);
        // The box remembers its own slot: another seat pressed before the
        // answer asks its own question.
        box->Show(hero_rows::TipText(eEnumType_WarmAlarm),
                  hero_rows::TipText(eEnumType_YouSureBuyCurHero, price->m_nSprice, colour, hero_rows::HeroName(*row)),
                  [this, nIndex, callback = std::move(callback)](bool bPress) mutable {
                      // The callback is moved out, which is why the lambda is mutable and why the
                      // answer is meant to arrive once. The lambda keeps a plain this, so the
                      // manager must outlive the box.
                      UseSilerCallBack(bPress, nIndex, std::move(callback));
                  },
                  eTypeYesNo);
        return;
    }
    if (price->m_nMprice >= 1) {
        if (static_cast<float>(price->m_nMprice) > static_cast<float>(nMoney)) {
            ShowShortfall(eEnumType_notmoney, price->m_nMprice - nMoney);
            return;
        }
        SendRecruit(nIndex, std::move(callback));
        return;
    }
    DebugCustom::LogError("hero:recruit error, not find money");
}

void GameHeroMgr::SendRecruit(std::int32_t nIndex, TryHeroRecruitCallBack callback) {
    // The slot and callback are stored only once the request has gone out. A blocked request thus
    // leaves those of the hire already under way untouched.
    if (!WineHouseNet::ReqTryHeroRecruit(nIndex)) {
        DebugCustom::Log("hero: the hire of slot " + std::to_string(nIndex) + " waits: another request holds the lock");
        return;
    }
    m_nSelIndex = nIndex;
    m_TryHeroRecruitCallBackInvoker = std::move(callback);
}

void GameHeroMgr::UseSilerCallBack(bool bPressOK, std::int32_t nIndex, TryHeroRecruitCallBack callback) {
    if (!bPressOK || nIndex < 0) return;
    // The slot may have changed while the box was open, so the hero and its price row are looked
    // up again before sending.
    const HeroPtr hero = GetShopHeroByIndex(nIndex);
    if (hero && QualityRow(*hero)) SendRecruit(nIndex, std::move(callback));
}

// Drops the callback without calling it, so whoever asked for the hire hears nothing through it.
void GameHeroMgr::RecruitRefused() {
    m_nSelIndex = -1;
    m_TryHeroRecruitCallBackInvoker = nullptr;
}

// Ends a hire: empties the slot, then hands the new hero to the waiting callback. A slot index out
// of range is handled like a refusal.
void GameHeroMgr::AckRecruitHero(std::int32_t nIndex, std::int64_t lOnlyID) {
    if (!IsShopSlot(nIndex)) {
        RecruitRefused();
        return;
    }
    // A differing slot is only logged; the steps below follow the slot the grant names.
    if (m_nSelIndex >= 0 && m_nSelIndex != nIndex)
        DebugCustom::LogWarning("hero: the hire asked for slot " + std::to_string(m_nSelIndex) +
                                ", the grant names slot " + std::to_string(nIndex));
    m_nSelIndex = -1;
    if (const HeroPtr slot = GetShopHeroByIndex(nIndex)) slot->Init();
    GameMainLogic* hud = GameMainLogic::GetInstance();
    // A grant ahead of its hero (1046) leaves the callback waiting for it.
    const HeroPtr hero = FindHero(lOnlyID, true);
    // The slot is already empty here, so the tavern is redrawn even though the hero has not
    // arrived.
    if (!hero) {
        if (hud != nullptr) hud->RefreshWineHouse();
        return;
    }
    if (m_TryHeroRecruitCallBackInvoker != nullptr) {
        // Forgotten before the call: the callback may start a new hiring.
        const TryHeroRecruitCallBack callback = m_TryHeroRecruitCallBackInvoker;
        m_TryHeroRecruitCallBackInvoker = nullptr;
        callback(hero);
        // Gives the emptied slot a new place for its next hero; this happens only when a callback
        // was waiting.
        SetShopHeroPos(nIndex, UnManagedHelper::rand(0, kStandingPlaces));
    }
    if (hud != nullptr) hud->RefreshWineHouse();
}
