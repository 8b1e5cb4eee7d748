#pragma once
// A pet standing in the world: the main role's pet, which walks after the
// main role in towns and exploration maps, or a fighter's pet in a battle
// (InBattle), which keeps beside its fighter while that fighter moves and
// goes back to its place when the fight restores its positions. The pet
// manager owns the pet under its only id (the uid); the pet owns its model.

#include <cstdint>
#include <memory>

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/nav/NavPath.h"
#include "Tervalo/Creatures/CBiology.h"

class CMonster;
class CPetPair;

class CPet : public CBiology {
public:
    // The render layer of a loaded pet model.
    static constexpr std::int32_t kModelLayer = 19;
    // The least time between two follow checks (s).
    static constexpr float kFollowCheckInterval = 0.5f;
    // The follow radius when the configured one gives less than 1.
    static constexpr std::int32_t kDefaultFollowRadius = 3;
    // The highest a pet stands without a main role to match.
    static constexpr float kHeightCap = 10.5f;
    // The navigation agent in a battle, and its stopping distance outside.
    static constexpr float kBattleAgentRadius = 0.2f;
    static constexpr float kIdleStoppingDistance = 2.0f;
    // How far beside its fighter a battle pet stands.
    static constexpr float kMasterSideOffset = 1.0f;

    explicit CPet(std::uint64_t uId);

    // ---- overrides, in slot order
    // Also lets go of the fighter, so a pet kept alive elsewhere keeps no
    // fighter alive.
    void Destroy() override;
    // The pet row of PetID, then the model (a component entity of the row's
    // resource) and the creature's set-up; false without a row.
    bool InitConfigureAndChangeModel() override;
    // Pets have no head-up plate.
    void _InitNameModule() override {}
    bool IsDied() override { return Die(); }
    // The players' path following; the stop callback is not used.
    void MoveToPos(float x, float z, eControlMode mode, std::int32_t nDir, StopFindPathFunction stopFun,
                   bool bCheckRadius) override;
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t /*nStage*/, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    // Switches off the copy model's character controller.
    void ShowPhotoObject(std::int32_t nStage) override;
    void DestoryPhotoObject(std::int32_t nStage) override;
    float GetPhotoOffset(std::int32_t /*nStage*/) override { return 0.0f; }
    float GetPhotoScale(std::int32_t /*nStage*/) override { return 1.0f; }
    // Dead and killed: the pet manager removes the pet on its next update.
    void OnDead() override { SetDie(); }
    void Update(float fTime, float fDeltaTime) override;
    // Back to the born place, standing, beside nobody.
    void RestoreBattling(float fTime, float fDelay) override;
    // No damage numbers over pets.
    void OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) override {}

    // ---- the fighter and the fight
    // Keeps beside the fighter from now on (while the fighter moves).
    void StartSynMasterPos(const std::shared_ptr<CMonster>& master) { m_pMaster = master; }
    // Beside nobody, standing (the fighter stopped).
    void StopMove();
    void SetDie();
    void SetRed(bool bRed) { m_bRed = bRed; }
    bool IsRed() const { return m_bRed; }
    const std::shared_ptr<CMonster>& Master() const { return m_pMaster; }

    // ---- the frame's steps
    // The main role's pet walks to the main role once it stands beyond the
    // follow radius, and stands within it.
    void CheckFollow();
    // Stands one unit beside the fighter: to its right on the red side.
    void CheckSynPos();
    // Matches the main role's height (the 10.5 cap without one); on a 2D map
    // a living pet outside a battle stays at 0 or above.
    void CheckMapPos();
    // The agent steers only in a battle.
    void CheckPetNavEnable();
    // 2 x the monsters' radius, truncated; below 1 it is 3.
    static std::int32_t FollowRadius();

    // ---- accessors
    std::int32_t PetID() const { return m_nPetID; }
    void PetID(std::int32_t id) { m_nPetID = id; }
    const std::shared_ptr<const CPetPair>& MonsterInfo() const { return m_MonsterInfo; }
    void MonsterInfo(std::shared_ptr<const CPetPair> info) { m_MonsterInfo = std::move(info); }
    const stage::Vector2& BornPos() const { return m_VecBornPos; }
    void BornPos(const stage::Vector2& v) { m_VecBornPos = v; }
    void SetBornPos(float x, float z) { m_VecBornPos = {x, z}; }
    void SetBornPos(const stage::Vector2& v) { m_VecBornPos = v; }
    const stage::Rotation& BornDir() const { return m_QuaBornRot; }
    void BornDir(const stage::Rotation& r) { m_QuaBornRot = r; }
    float LastCheckFollowTime() const { return m_fLastCheckFollowTime; }

    // The mouse mode's mesh path.
    stage::NavPath path;

private:
    std::int32_t m_nPetID = 0;
    std::shared_ptr<const CPetPair> m_MonsterInfo;
    stage::Vector2 m_VecBornPos{0.0f, 0.0f};
    stage::Rotation m_QuaBornRot = stage::Rotation::Identity();
    float m_fLastCheckFollowTime = 0.0f;
    bool m_bRed = false;
    std::shared_ptr<CMonster> m_pMaster;
};
