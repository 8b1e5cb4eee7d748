#pragma once
// The person-shaped creatures built from the role model: the main role, the
// fight's two side flags (uids 88 and 99) and its avatar (uid 100), other
// players, and the screens' model copies. Outside fights a player never
// dies: in the safe game states its hit points stay at 1 or more.

#include <cstdint>
#include <functional>
#include <vector>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "Stage/nav/NavPath.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Input/GamePointMgr.h"

class CFightingLV2;
class CFormularData;

class CPlayer : public CBiology {
public:
    static constexpr std::uint64_t kRedFlagUid = 88;
    static constexpr std::uint64_t kBlueFlagUid = 99;
    static constexpr std::uint64_t kAvatarUid = 100;

    CPlayer(tEntity_Class classId, std::uint64_t uId);

    // In a safe state a player below 1 hit point is raised to 1 and lives.
    bool IsDied() override;
    void SetMaxHp(std::int32_t nHp) override;
    // Limited to the maximum; at least 1 in a safe state; never negative.
    void SetHp(std::int32_t nHp) override;
    std::int32_t GetMp() override { return 0; }
    void SetName() override {}
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t /*nStage*/, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t /*nStage*/) override {}
    void DestoryPhotoObject(std::int32_t /*nStage*/) override {}
    float GetPhotoOffset(std::int32_t /*nStage*/) override { return 0.0f; }
    float GetPhotoScale(std::int32_t /*nStage*/) override { return 1.0f; }
    // Every command is taken: players do not arbitrate the commands of one
    // frame. The main role logs each while state logging is on.
    void PushCommand(StateID state) override;
    // Waits under (time, attacker); false when that key already waits.
    bool AddDamageResult(const DamageResultPtr& result) override;
    std::shared_ptr<CFormularData> GetFormularData() override { return m_formulardata; }
    CFormularData* FormularData() override { return m_formulardata.get(); }

    // ---- the damage display (the waiting results shown as fight numbers)
    // Shows every waiting result over the player and applies its hit points
    // (a broken object takes them unless missed, and shows no number); only
    // with check time set.
    void OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast) override;

    // ---- model set-up, moves and skills

    // The pointer's last valid pick (GamePointMgr::GetRayCheckResult); none
    // without one.
    static const GamePointMgr::PickResult* CurrentPick();
    // The map type (uType) of the current scene's map data; 0 without one.
    static std::uint32_t CurrentMapType();

    // The role model (the female one for every player while the main role
    // is female; otherwise the flags and the avatar by uid, or the first
    // player's random monster model in the alternate content mode), then the
    // plate, the fight values, Stand and the render budget. Always true.
    bool InitConfigureAndChangeModel() override;
    // Plates start hidden; a boss gets none.
    void _InitNameModule() override;
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;
    // Walks on the navigation mesh where the model has an agent on it, else
    // on the grid; the stop callback is not used.
    void MoveToPos(float x, float z, eControlMode mode, std::int32_t nDir, StopFindPathFunction stopFun,
                   bool bCheckRadius) override;
    float GetHeadNameHeight() override { return fInteractiveHeight; }
    // A request equal to the current one, a map of type 1, 3 or 4, or a
    // native player without bNative changes nothing.
    void SetHide(bool bNeedHide, bool bNative) override;
    void ShowName(bool bShow) override;
    void ShowLive(bool bShow) override;
    void ShowHeadTopInfo(bool bShow) override;
    void RestoreBattling(float fTime, float fDelay) override;
    // Guide when the skill's row has a guide time, else the attack.
    void UseSkill(std::int64_t skillId, std::uint32_t uLevel, std::uint32_t uTrick, bool bStrike) override;
    // In a fight: the target is on the red side.
    bool IsInValidAttackTarget(const Ptr& target) override;
    void ApplyHeroLV2(const std::shared_ptr<CFightingLV2>& lv2);
    // The cast record of the skill on the current target from here.
    void PushSkill(std::int64_t skillId, std::uint32_t uLevel);
    // The model resource the next set-up of this player takes.
    std::int32_t ChooseModelResID();

    // The mouse mode's mesh path.
    stage::NavPath path;

    // The game states in which players cannot die.
    static bool IsSafeState(std::int32_t nGameState);

    std::shared_ptr<CFormularData> m_formulardata;
    std::map<std::pair<float, std::uint64_t>, DamageResultPtr> m_mapSeeDam;
    std::vector<DamageResultPtr> m_lstKill;  // kept: a blow adds none

    static inline bool bChangedResIDForComCore = false;
    static inline std::int32_t iRoleResIDForComCore = 0;
};
