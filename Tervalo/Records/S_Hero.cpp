// A hero's copy. Beside its typed fields a hero carries records the client
// reads straight from their slots: the equipment and the artifacts by
// position, the genius slots by index, the experience bag and the pet. They
// are copied too, each record a fresh one, so that the copy shares nothing.

#include "Tervalo/Records/S_Hero.h"

#include "Stage/runtime/Narrowing.h"
#include "Tervalo/PlayerData/HeroInfo.h"

namespace {

using GeniusEntries = std::vector<std::optional<S_GeniusInfo>>;

constexpr std::size_t kGeniusSlots = 10;

// Entry by entry, each present one a fresh record; an absent entry stays
// absent at its position. Nothing when the source holds no entry.
template <class R>
void CopyEntries(const std::optional<std::vector<std::optional<R>>>& from,
                 std::optional<std::vector<std::optional<R>>>& to) {
    if (!from || from->empty()) return;
    std::vector<std::optional<R>> out(from->size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if ((*from)[i]) out[i].emplace().InitData(*(*from)[i]);
    }
    to = std::move(out);
}

// Made when absent, then filled from the source when it has one.
template <class R>
void CopyRecord(const std::optional<R>& from, std::optional<R>& to) {
    if (!to) to.emplace();
    if (from) to->InitData(*from);
}

// Every genius slot of the source at its index, an absent one as a slot of
// zeros. A source longer than the ten slots (a server sent more) keeps its
// further slots rather than losing them.
void CopyGenius(const std::optional<GeniusEntries>& from, std::optional<GeniusEntries>& to) {
    if (!to) to.emplace(kGeniusSlots);
    if (!from) return;
    if (to->size() < from->size()) to->resize(from->size());
    for (std::size_t i = 0; i < from->size(); ++i) {
        S_GeniusInfo& genius = (*to)[i].emplace();
        if ((*from)[i]) genius.InitData(*(*from)[i]);
    }
}

template <std::size_t N, class Get>
void FillSlots(std::array<int32_t, N>& to, std::size_t count, Get get) {
    for (std::size_t i = 0; i < count && i < N; ++i) to[i] = get(static_cast<int>(i));
}

}  // namespace

void S_Hero::InitData(const S_Hero& other) {
    InitDataFields(other);
    CopyEntries(other.vecEquip, vecEquip);
    CopyGenius(other.vGenius, vGenius);
    CopyRecord(other.pExpBag, pExpBag);
    CopyEntries(other.vecFaBao, vecFaBao);
    CopyRecord(other.sPet, sPet);
}

// The hero record as the server keeps it. The artifacts are not the
// record's to give and stay unfilled.
void S_Hero::InitLocalData(const HeroInfo* obj) {
    if (obj == nullptr) return;
    const HeroInfo& h = *obj;
    for (const auto& skill : h.m_lstSkillID) {
        if (skill) lstSkillID.emplace_back().InitLocalData(skill.get());
    }
    std::vector<std::optional<S_CharItem>> equip(h.m_vecEquip.size());
    for (std::size_t i = 0; i < equip.size(); ++i) equip[i].emplace().InitLocalData(h.m_vecEquip[i].get());
    vecEquip = std::move(equip);

    FillSlots(vBaseAttr, h.m_vBaseAttr.size(), [&](int i) { return h.GetvBaseAttr(i); });
    FillSlots(vAttr, h.m_vAttr.size(), [&](int i) { return h.GetvAttr(i); });
    FillSlots(vSkillXiuWei, h.m_vSkillXiuWei.size(), [&](int i) { return h.GetXiuWei(i); });
    FillSlots(vSkillWuXing, h.m_vSkillWuXing.size(), [&](int i) { return h.GetWuXing(i); });
    FillSlots(vGrowUpAttr, h.m_vGrowUpAttr.size(), [&](int i) { return h.GetGrowUpAttr(i); });
    FillSlots(vInitBaseAttr, h.m_vInitBaseAttr.size(), [&](int i) { return h.GetInitBaseAttr(i); });

    if (!vGenius) vGenius.emplace(kGeniusSlots);
    for (std::size_t i = 0; i < kGeniusSlots && i < h.m_lstGeniusID.size() && i < vGenius->size(); ++i) {
        S_GeniusInfo& genius = (*vGenius)[i].emplace();
        genius.InitLocalData(h.m_lstGeniusID[i].get());
    }

    dwOnlyID = h.m_dwOnlyID;
    nID = h.m_nID;
    nQuality = static_cast<uint16_t>(h.GetQuality());
    nStarLevel = static_cast<uint16_t>(h.GetStarLevel());
    nStarExp = h.GetStarExp();
    ustLevel = static_cast<uint16_t>(h.GetLevel());
    nExp = h.GetExp();
    ustAge = static_cast<uint16_t>(h.GetAge());
    ustSects = static_cast<int16_t>(h.GetSects());
    ustSectOffer = static_cast<uint16_t>(h.GetSectOffer());
    ustInjury = static_cast<uint16_t>(h.GetInjury());
    ustHungry = static_cast<uint16_t>(h.GetHungry());
    nGeniusLv = static_cast<uint16_t>(h.GetGeniusLv());
    nGeniusExp = h.GetGeniusExp();
    nAddPoint = static_cast<uint16_t>(h.GetAddPoint());
    nAddPointSum = static_cast<uint16_t>(h.GetAddPointSum());
    bState = h.m_bState;
    bLock = h.m_bLock;
    bMainRole = h.m_bMainRole;
    eCamp = h.m_eCamp;
    bDie = h.m_bDie;
    nHP = h.m_nHP;
    nMP = h.m_nMP;
    nPosIndex = h.m_nPosIndex;
    vSelSkill = h.m_vSelSkill;

    for (const CCharJingMai& meridian : h.m_lstJingMai) lstJingMai.emplace_back().InitLocalData(&meridian);
    nCurLevelUpXueWeiID = h.m_nCurLevelUpXueWeiID;
    lLevelUpXueWeiTime = h.m_lLevelUpXueWeiTime;
    lStartExperienceTime = h.m_lStartExperienceTime;
    lEndExperienceTime = h.m_lEndExperienceTime;
    nTuPoSkillID = h.m_nTuPoSkillID;
    lTuPoTime = h.m_lTuPoTime;
    lInjuryTime = h.m_lInjuryTime;
    nHungryTime = h.m_nHungryTime;
    for (const CHeroExperience& trip : h.m_lstHeroExperience) lstHeroExperience.emplace_back().InitLocalData(&trip);
    if (!pExpBag) pExpBag.emplace();
    pExpBag->InitLocalData(&h.m_pExpBag);
    for (const auto& [skill, trick] : h.m_dicTrick) dicTrick.Set(skill, trick);
    for (const auto& [pill, count] : h.m_dicDanYaoProLv1) dicDanYaoProLv1.Set(stage::LowI32(pill), stage::LowI32(count));
    for (const auto& [pill, count] : h.m_dicDanYaoProLv2) dicDanYaoProLv2.Set(stage::LowI32(pill), stage::LowI32(count));
    if (!sPet) sPet.emplace();
    sPet->InitLocalData(&h.m_sPet);
}
