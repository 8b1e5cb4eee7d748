/*
 * Keeps the main role's skills and each pet's skills in maps by id and runs their cool-downs.
 * Skills enter through the update and add methods, a begin call fills a skill's remaining time,
 * and the after-update tick drains it. The tick also marks whether the main role's skills can be
 * used. The maps hold shared pointers, so a change made here is seen by whoever else holds the
 * element. Casting is decided by the caster, which is handed the main role's map.
 */
#include "Tervalo/MainRole/GameSkillMgr.h"

#include <string>

#include "HaldenEngine/Scene/MathEx.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/SkillCastInfo.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Stops exactly at zero: 0.25 left with a step of 0.5 gives 0, not -0.25. A timer already at zero
// is left alone.
void CountDown(float& fLeft, float fDTime) {
    if (fLeft > 0.0f) {
        fLeft -= fDTime;
        if (fLeft < 0.0f) fLeft = 0.0f;
    }
}

}  // namespace

GameSkillMgr::GameSkillMgr() : Singleton(true) {}

void GameSkillMgr::SingletonAfterUpdate(float /*fTime*/, float fDTime) {
    // Without a main role the whole tick is skipped, so the pets' cool-downs stand still too.
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    // The public cool-down is drained before availability is asked, so the frame in which it runs
    // out can already mark the skills available.
    CountDown(m_fPublicCD, fDTime);
    const bool bAvailable = UpdateSkillAvailable();
    for (auto& [id, element] : m_mapSkill) {
        if (!element) continue;
        CountDown(element->fCDLeftTime, fDTime);
        // One answer is written to all the role's skills. It does not include the skill's own
        // timer, so an element with 3 seconds left can still carry 1 here.
        element->bAvailable = bAvailable ? 1 : 0;
    }
    // Pet skills just count down; their bAvailable is not touched.
    for (auto& [pet, skills] : m_mapPetSkill) {
        for (auto& [id, element] : skills)
            if (element) CountDown(element->fCDLeftTime, fDTime);
    }
}

bool GameSkillMgr::UpdateSkillAvailable() const {
    if (m_fPublicCD > 0.0f) return false;
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
    return master && master->UpdateSkillAvailable();
}

void GameSkillMgr::ClearCD() {
    // The available flags are not changed here; the next tick sets them.
    for (auto& [id, element] : m_mapSkill)
        if (element && element->fCDLeftTime > 0.0f) element->fCDLeftTime = 0.0f;
    if (m_fPublicCD > 0.0f) m_fPublicCD = 0.0f;
}

void GameSkillMgr::CleanUp(bool /*bNative*/) {
    m_fPublicCD = 0.0f;
    m_nPhaseSkillID = kNoPhaseSkill;
    m_mapSkill.Clear();
    m_mapPetSkill.Clear();
}

void GameSkillMgr::MakeBarPlaces() {
    // Fills the bar with sixteen zero places the first time; later calls leave it as it is.
    if (lstMainRoleActiveSkills.empty()) lstMainRoleActiveSkills.assign(iSkillBarCount, 0u);
}

void GameSkillMgr::UpdateSkills(const std::vector<ElementPtr>& skills) {
    MakeBarPlaces();
    // Elements are merged in by id. With 1 and 2 held and 2 and 3 passed, 2 is replaced, 3 is
    // added and 1 stays.
    for (const ElementPtr& element : skills)
        if (element) m_mapSkill.Set(std::uint32_t{element->ustSkillID}, ElementPtr(element));
}

bool GameSkillMgr::AddSkill(const ElementPtr& element) {
    return element && m_mapSkill.TryAdd(std::uint32_t{element->ustSkillID}, ElementPtr(element));
}

bool GameSkillMgr::AddSkillByPet(std::uint64_t lPetOnlyID, const ElementPtr& element) {
    if (lPetOnlyID == 0 || !element) return false;
    // A pet already known gets the skill in its own map. Otherwise a map is built with this first
    // skill and moved in, so no pet enters with an empty map.
    if (SkillMap* skills = m_mapPetSkill.Find(lPetOnlyID))
        return skills->TryAdd(std::uint32_t{element->ustSkillID}, ElementPtr(element));
    SkillMap skills;
    skills.Add(std::uint32_t{element->ustSkillID}, ElementPtr(element));
    m_mapPetSkill.Add(std::uint64_t{lPetOnlyID}, std::move(skills));
    return true;
}

void GameSkillMgr::DeleteSkill(std::uint32_t uSkillID) {
    MakeBarPlaces();
    m_mapSkill.Remove(uSkillID);
}

std::vector<std::uint32_t> GameSkillMgr::getAllSkills() const {
    std::vector<std::uint32_t> ids;
    ids.reserve(static_cast<std::size_t>(m_mapSkill.Count()));
    for (const auto& [id, element] : m_mapSkill) ids.push_back(id);
    return ids;
}

GameSkillMgr::ElementPtr GameSkillMgr::GetSkill(std::uint32_t uSkillID) const {
    const ElementPtr* element = m_mapSkill.Find(uSkillID);
    // Null covers both an unknown id and an entry whose element is null, so callers need a single
    // test.
    return element != nullptr ? *element : nullptr;
}

std::uint32_t GameSkillMgr::GetSkillLevel(std::uint32_t uSkillID) const {
    const ElementPtr element = GetSkill(uSkillID);
    return element ? static_cast<std::uint32_t>(element->stSkillLevel) : 1u;
}

void GameSkillMgr::SetSkill(std::uint32_t uSkillID, std::int16_t stLevel) {
    if (const ElementPtr element = GetSkill(uSkillID)) element->stSkillLevel = stLevel;
}

void GameSkillMgr::LockSkill(std::uint32_t uSkillID, bool bLock) {
    if (const ElementPtr element = GetSkill(uSkillID)) element->bLocked = bLock;
}

bool GameSkillMgr::CastSkill(const SkillCastInfo& info, CBiology& caster) {
    if (GlobleConfig::LocalVersion()) return false;
    return caster._SkillCanCast(info, m_mapSkill);
}

bool GameSkillMgr::CastSkill(std::uint32_t uSkillID, CBiology& caster) {
    SkillCastInfo info;
    info.uSkillID = uSkillID;
    // With a target, the cast position is the target's and the direction is computed from both
    // ground positions. Without one, uTargetID keeps its default.
    if (const CBiology::Ptr& target = caster.Target()) {
        const stage::Vector3 to = target->GetPos();
        const stage::Vector3 from = caster.GetPos();
        info.uTargetID = target->GetUid();
        info.vCastPos = to;
        info.qvCastQuater = MathEx::CalDirection(to.x, to.z, from.x, from.z);
    } else {
        info.vCastPos = caster.GetPos();
        info.qvCastQuater = caster.GetRotate();
    }
    return caster._SkillCanCast(info, m_mapSkill);
}

float GameSkillMgr::GetSkillLeftCDTime(std::uint32_t uSkillID) const {
    if (const ElementPtr element = GetSkill(uSkillID)) return element->fCDLeftTime;
    // The returned 0 looks the same as a finished cool-down; the log entry is what tells them
    // apart.
    DebugCustom::LogError("技能信息不存在!ID: " + std::to_string(uSkillID));
    return 0.0f;
}

float GameSkillMgr::GetSkillLeftCDTimeByPet(std::uint64_t lPetOnlyID, std::uint32_t uSkillID) const {
    // Pet 0 returns quietly, while an unknown pet or skill is logged.
    if (lPetOnlyID == 0) return 0.0f;
    const SkillMap* skills = m_mapPetSkill.Find(lPetOnlyID);
    if (skills == nullptr) {
        DebugCustom::LogError("当前英雄不存在!ID: " + std::to_string(lPetOnlyID));
        return 0.0f;
    }
    const ElementPtr* element = skills->Find(uSkillID);
    if (element == nullptr || !*element) {
        DebugCustom::LogError("英雄技能信息不存在!ID: " + std::to_string(uSkillID));
        return 0.0f;
    }
    return (*element)->fCDLeftTime;
}

void GameSkillMgr::SkillBeginCoolDown(std::uint32_t uSkillID, std::int32_t /*nLevel*/) {
    // Overwrites what is left and does not add to it: with a total of 8 and 3 left, the skill is
    // back at 8. An unknown skill is ignored without a log.
    if (const ElementPtr element = GetSkill(uSkillID)) element->fCDLeftTime = element->fCDTotalTime;
}

void GameSkillMgr::SkillBeginCoolDownByPet(std::uint64_t lPetOnlyID, std::uint32_t uSkillID, std::int32_t /*nLevel*/) {
    const SkillMap* skills = m_mapPetSkill.Find(lPetOnlyID);
    const ElementPtr* element = skills != nullptr ? skills->Find(uSkillID) : nullptr;
    if (element != nullptr && *element) (*element)->fCDLeftTime = (*element)->fCDTotalTime;
}
