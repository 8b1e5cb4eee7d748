/*
 * Owns the crops through one map of shared pointers and destroys them at the end of Update or in
 * CleanUp. RemoveGrow only marks a crop as killed and then runs Update with no elapsed time, so a
 * removal takes the same path as a death found in the frame pass. Both places copy the map into
 * beUpdates first, so the map is not being walked while the crops' own code runs.
 */
#include "Tervalo/LifeSkills/GameGrowMgr.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Text/StringHelper.h"

std::shared_ptr<CGrow> GameGrowMgr::Create(std::int32_t /*typeId*/, std::uint64_t uId) {
    if (const std::shared_ptr<CGrow>* known = m_dicGrow.Find(uId)) return *known;
    auto grow = std::make_shared<CGrow>(uId);
    m_dicGrow.Add(uId, grow);
    return grow;
}

std::uint64_t GameGrowMgr::CreateGrow(std::int32_t nPlotMapID, std::int32_t nGrowID, std::int32_t nState, float x,
                                      float z, float fAngle) {
    const std::uint64_t uId = UidOfPlot(nPlotMapID);
    const std::shared_ptr<CGrow> grow = Create(static_cast<std::int32_t>(tEntity_Class_Grow), uId);
    if (!grow) return 0;
    grow->CurGrowState(static_cast<eGrowState>(nState));
    grow->GrowID(nGrowID);
    // UpdateHUDVisible passes over a crop while this is off, so it does not raise the head-up flag
    // of a plot's crop.
    grow->NeedShowGrowName(false);
    CreatureWorld::EnterScene(grow, x, z, fAngle, 0.0f, 180.0f, 0.0f, 0.0f);
    grow->ShowName(false);
    return uId;
}

std::shared_ptr<CGrow> GameGrowMgr::Get(std::uint64_t uId) const {
    const std::shared_ptr<CGrow>* known = m_dicGrow.Find(uId);
    return known ? *known : nullptr;
}

std::shared_ptr<CGrow> GameGrowMgr::Get(const std::string& strName) const {
    for (const auto& [uid, grow] : m_dicGrow) {
        if (grow && StringHelper::EngineFunc_Strncmp(grow->GetName(), strName) == 0) return grow;
    }
    return nullptr;
}

void GameGrowMgr::RemoveGrow(std::uint64_t uId) { RemoveGrow(Get(uId)); }

void GameGrowMgr::RemoveGrow(const std::shared_ptr<CGrow>& grow) {
    if (!grow) return;
    grow->beKilled = true;
    // This is a whole pass: the other crops are updated too, with zero time, and any of them
    // already killed go as well.
    Update(0.0f, 0.0f);
}

void GameGrowMgr::Update(float fTime, float fElsp) {
    if (m_dicGrow.Count() == 0) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) UpdateHUDVisible(role->GetPos(), fRadiaus);
    for (const auto& [uid, grow] : m_dicGrow) beUpdates.push_back(grow);
    for (const std::shared_ptr<CGrow>& grow : beUpdates) {
        if (grow->GetEntity() && grow->IsBiologyNotified()) grow->Update(fTime, fElsp);
        // Tested apart from the update above, so a killed crop is reaped even if it has no entity
        // yet.
        if (grow->Killed()) beKills.push_back(grow);
    }
    beUpdates.clear();
    for (const std::shared_ptr<CGrow>& grow : beKills) {
        if (!m_dicGrow.ContainsKey(grow->GetUid())) continue;
        grow->Destroy();
        m_dicGrow.Remove(grow->GetUid());
    }
    beKills.clear();
}

void GameGrowMgr::UpdateHUDVisible(const stage::Vector3& vCheckPos, float fRadius) {
    // Compares squares over the ground plane and ignores height. With a radius of 6 the limit is
    // 36: offsets of 3 and 4 give 25 and raise the flag, while exactly 6 away does not. The flag
    // is only raised here, not lowered.
    const float limit = fRadius * fRadius;
    for (const auto& [uid, grow] : m_dicGrow) {
        const auto& ent = grow->GetEntity();
        if (!ent || grow->m_bShowHUD || !grow->NeedShowGrowName()) continue;
        const stage::Vector3 at = ent->GetPos();
        const float dx = at.x - vCheckPos.x;
        const float dz = at.z - vCheckPos.z;
        if (dx * dx + dz * dz < limit) grow->m_bShowHUD = true;
    }
}

void GameGrowMgr::SetHide(bool bHide) {
    sbHide = bHide;
    for (const auto& [uid, grow] : m_dicGrow) grow->SetHide(bHide, false);
}

void GameGrowMgr::CleanUp(bool /*bNative*/) {
    for (const auto& [uid, grow] : m_dicGrow) beUpdates.push_back(grow);
    // Emptied before the crops are destroyed, so a lookup made during Destroy finds none;
    // beUpdates keeps them alive until then.
    m_dicGrow.Clear();
    for (const std::shared_ptr<CGrow>& grow : beUpdates) grow->Destroy();
    beUpdates.clear();
    beKills.clear();
}
