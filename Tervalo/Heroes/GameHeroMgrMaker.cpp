// New hero characters made on the client from the hero table: the tavern's
// random ones, the fixed ones of the specific-hero table and the display
// records of a table row. None of these records is an owned hero: an owned
// hero always comes from the server's record.

#include "Tervalo/Heroes/GameHeroMgr.h"

#include "Fight/CFightingLV1.h"
#include "Fight/CFightingLV2.h"
#include "Fight/FightSkillTypes.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "TervaloUtil/Records/SAttrProInfo.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CSpecificHeroTable.h"
#include "TervaloUtil/Tables/enumPartId.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {
constexpr std::int32_t kFirstRolledBase = 3;  // enumFightingLV1 GenGu
constexpr std::int32_t kLastRolledBase = 7;   // enumFightingLV1 JiMing
constexpr std::int32_t kLastSkillKind = 7;
constexpr std::int32_t kLastAttribute = 33;
constexpr std::int32_t kWuXin = 1;  // enumFightingLV1 WuXin
constexpr std::int32_t kInitSkillMaxLv = 100;
constexpr std::int32_t kRandomHeroID = -1;

std::shared_ptr<const CHeroPair> HeroRow(std::int32_t nHeroID) {
    const auto& table = CHeroTable::Instance();
    return table ? table->GetHeroPair(nHeroID) : nullptr;
}

std::int32_t Short(std::int32_t v) { return static_cast<std::uint16_t>(v); }
}  // namespace

bool GameHeroMgr::RandHero(CHero* pHero, bool bMoney, bool bSliver, std::int32_t nHeroID) {
    if (pHero == nullptr) return false;
    pHero->Init();
    std::shared_ptr<const CHeroPair> row;
    if (nHeroID < 0) {
        const auto& table = CHeroTable::Instance();
        row = table ? table->RandHero(bMoney, bSliver) : nullptr;
    } else {
        row = HeroRow(nHeroID);
    }
    if (!row) return false;
    pHero->OnlyID(UnManagedHelper::CreateOnlyID());
    FillNewHero(*pHero, *row, true);
    return true;
}

bool GameHeroMgr::CreateHeroPair(CHero* pHero, std::int32_t nHeroID) {
    if (pHero == nullptr) return false;
    pHero->Init();
    const std::shared_ptr<const CHeroPair> row = HeroRow(nHeroID);
    if (!row) return false;
    FillNewHero(*pHero, *row, false);
    return true;
}

GameHeroMgr::HeroPtr GameHeroMgr::GetSpecificHero(std::int32_t nSpecificID) {
    const auto& table = CSpecificHeroTable::Instance();
    const auto row = table ? table->GetSpecificHeroPair(nSpecificID) : nullptr;
    if (!row) {
        DebugCustom::LogError("SetShopSpecificHero: nSpecificID error");
        return nullptr;
    }
    HeroPtr hero(CHero::Make());
    hero->Init();
    if (!RandHero(hero.get(), true, false, row->m_nHeroID)) {
        DebugCustom::LogError("SetShopSpecificHero: no hero row " + std::to_string(row->m_nHeroID) +
                              " for nSpecificID=" + std::to_string(nSpecificID));
    }
    if (row->m_nHeroID != kRandomHeroID) hero->ID(row->m_nHeroID);
    hero->SetStarLevel(Short(row->m_nStarLv));
    hero->SetLevel(Short(row->m_nLevel));
    hero->InitManulSkill();
    hero->Update();
    return hero;
}

void GameHeroMgr::LoadHeroIDByEditor() {
    if (!stage::AppInfo::GetInstance().IsEditor()) {
        DebugCustom::Log("LoadHeroIDByEditor: editor runs only");
        return;
    }
    const HeroPtr hero = GetSpecificHero(kEditorSpecificHero);
    if (!hero) return;
    m_lstMonsterHeroOnlyID.push_back(static_cast<std::uint64_t>(hero->OnlyID()));
    m_lstMonsterHeroInfo.push_back(hero);
}

void GameHeroMgr::FillNewHero(CHero& hero, const CHeroPair& row, bool bRand) {
    HeroInfo& info = hero.GetHeroInfo();
    hero.ID(row.m_nID);
    hero.SetStarLevel(0);
    hero.SetStarExp(0);
    hero.SetLevel(Short(row.m_nLevel));
    hero.Camp(row.m_nCamp);
    hero.SetExp(0);
    info.m_bState = eHS_WineHouse;  // straight into the record: no roster list moves
    hero.SetAge(row.m_nAge);
    hero.SetSects(row.m_nSects);
    hero.SetSectOffer(0);
    hero.SetGeniusLv(1);
    hero.SetAddPoint(0);
    hero.SetAddPointSum(0);
    info.AddGeniusID(row.m_nInitGenius);
    for (const std::int32_t id : row.m_lstDefineSkill) {
        auto skill = std::make_shared<CCharSkill>();
        skill->SetSkillID(id);
        skill->SetSkillLv(1);
        skill->SetSkillMaxLv(kInitSkillMaxLv);
        skill->SetSkillStar(0);
        info.m_lstSkillID.push_back(std::move(skill));
    }
    // The row's choice stands, learnt or not.
    info.m_vSelSkill[eSel_WaiGong] = row.m_nDefineWaiGong;
    info.m_vSelSkill[eSel_XinFa] = row.m_nDefineXinFa;
    info.m_vSelSkill[eSel_ShenFa] = row.m_nDefineShenFa;
    // Without rolls a fixed range still gives its value, a range 0.
    SetInitFightLv1(&hero, &row, bRand);
    SetInitGrowUp(&hero, &row, bRand);
    SetInitWuXue(&hero, &row, bRand);
    RandWuXin(&hero, &row, bRand);
    SetAttribute(&hero, &row, bRand);
    for (const std::int32_t id : row.m_lstJingMai) hero.AddLearnJingMai(id);
    // The record is not owned: a piece it still wears is its own and goes
    // with the reset, never into the player's bag.
    if (CCharItem* worn = hero.GetEquip(eWeaponItemPart)) worn->Clear();
    if (row.m_nInitWeaponID > 0) hero.AddEquip(eWeaponItemPart, row.m_nInitWeaponID);
    hero.CheckQuality();
    hero.Update();
}

void GameHeroMgr::SetInitFightLv1(CHero* pHero, const CHeroPair* pPair, bool bRand) {
    if (pHero == nullptr || pPair == nullptr) return;
    HeroInfo& info = pHero->GetHeroInfo();
    info.ClearBaseAttr();
    info.m_cFightLV1->Clear();
    info.ClearInitBaseAttr();
    for (std::int32_t i = kFirstRolledBase; i <= kLastRolledBase; ++i) {
        const std::int32_t v = RandAttrValue(pPair->GetFightLv1(i), bRand);
        info.SetvBaseAttr(i, v);
        info.SetInitBaseAttr(i, v);
    }
    pHero->ApplyBaseData(true);
}

void GameHeroMgr::SetInitGrowUp(CHero* pHero, const CHeroPair* pPair, bool bRand) {
    if (pHero == nullptr || pPair == nullptr) return;
    HeroInfo& info = pHero->GetHeroInfo();
    info.ClearGrowUpAttr();
    for (std::int32_t i = kFirstRolledBase; i <= kLastRolledBase; ++i) {
        info.SetGrowUpAttr(i, RandAttrValue(pPair->GetGrowUp(i), bRand));
    }
    pHero->ApplyBaseData(true);
}

void GameHeroMgr::SetInitWuXue(CHero* pHero, const CHeroPair* pPair, bool bRand) {
    if (pHero == nullptr || pPair == nullptr) return;
    HeroInfo& info = pHero->GetHeroInfo();
    info.ClearSkillWuXing();
    for (std::int32_t i = 1; i <= kLastSkillKind; ++i) info.SetWuXing(i, RandAttrValue(pPair->GetWuXue(i), bRand));
    pHero->ApplyBaseData(true);
}

void GameHeroMgr::RandWuXin(CHero* pHero, const CHeroPair* pPair, bool bRand) {
    if (pHero == nullptr || pPair == nullptr) return;
    pHero->GetHeroInfo().SetvBaseAttr(kWuXin, RandAttrValue(&pPair->m_sWuXin, bRand));
}

void GameHeroMgr::SetAttribute(CHero* pHero, const CHeroPair* pPair, bool bRand) {
    if (pHero == nullptr || pPair == nullptr) return;
    HeroInfo& info = pHero->GetHeroInfo();
    info.ClearAttr();
    info.m_cFightLV2->Clear();
    // Every range is rolled, also those the record keeps no slot for (14 and
    // up): the draws of the rolls that follow do not depend on the slots.
    for (std::int32_t i = 1; i <= kLastAttribute; ++i) info.SetvAttr(i, RandAttrValue(pPair->GetAttribute(i), bRand));
    pHero->ApplyBaseData(true);
}
