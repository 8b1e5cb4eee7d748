#pragma once
// The pointer on the world ("GamePointMgr" in the registry): takes the
// left-button events the game flow derives from the pointer, selects the
// creature under the pointer at a release, classifies it into a pointer
// kind each frame, keeps its target equal to the main role's and shows a
// ring under that target. A later tap on the selected creature talks to it
// or collects from it. Creatures are held by reference only; the two rings
// are its own.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>

#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/CBiologyRecords.h"
#include "Tervalo/Input/MouseImage.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/HubRow.h"

class CBiology;
class CMainRole;
class DynamicEntity;

enum MouseButton : std::int32_t { eLeft = 0, eRight = 1 };
enum eInputMouseState : std::int32_t { eMS_None = 0, eMS_Hold = 1, eMS_Down = 2, eMS_Up = 3 };

// What the pointer asks of the hub, filled at its start-up: a fresh pick
// under the pointer before a release acts on it (the pick itself is the
// players' row, CPlayer::CurrentPick). An empty row picks nothing afresh.
// Whether the target may be fought (its ring is the enemy one) is the
// creatures' PK rule (CreatureWorld::IsTargetCanPK).
struct PointerSources {
    HubRow<void()> repick{"GamePointMgr::PointerSources.repick"};
};

class GamePointMgr : public Singleton, public InstanceHolder<GamePointMgr> {
public:
    using BiologyPtr = std::shared_ptr<CBiology>;
    // The rings' bone on the target's model.
    static constexpr const char* kRingBone = "Root_node";
    static constexpr std::int32_t kRingLayer = 9;
    // A creature of this camp is never kept as a target.
    static constexpr std::int32_t kUntargetableCamp = 9;

    GamePointMgr() : Singleton(true) {}

    static PointerSources& Sources();

    void SingletonUpdate(float fTime, float fDeltaTime) override { Update(fTime, fDeltaTime); }

    void InjectSceneMouseEvent(float x, float z, MouseButton button, eInputMouseState state, float fTime,
                               float fDeltaTime);
    void OnLeftButtonDown();
    void OnLeftButtonUp();
    void OnLeftButtonHold();
    void OnRightButtonDown() {}
    void OnRightButtonUp() {}
    void OnRightButtonHold() {}

    void Update(float fTime, float fDeltaTime);
    // Walks the main role toward (x, z).
    void OnProcess_PickPos(float x, float z);
    // Makes the selected creature the target and acts on it by the pointer kind.
    void OnProcess_PickTarget(const std::shared_ptr<CMainRole>& mainRole);

    const BiologyPtr& m_SelectedBiology() const { return g_SelectedBiology; }
    void m_SelectedBiology(BiologyPtr creature) { g_SelectedBiology = std::move(creature); }
    const BiologyPtr& s_TargetBiology() const { return m_TargetBiology; }
    // Also the main role's target.
    void s_TargetBiology(const BiologyPtr& creature);
    const BiologyPtr& WantToLockTarget() const { return m_WantToLockTarget; }
    void WantToLockTarget(BiologyPtr creature) { m_WantToLockTarget = std::move(creature); }
    MouseImage GetMouseStatue() const { return mtype; }
    void SetPointer(MouseImage kind) { mtype = kind; }
    bool IsHold() const { return bHold; }
    bool IsInUI() const { return m_bIsInUI; }
    // The picked creature of the current pick, when the pick is valid.
    BiologyPtr GetMouseSelectObject() const;

    void HightLightCreature(const BiologyPtr& creature, const stage::Vector4& colour);
    void HightLightCreature_HitTarget(const BiologyPtr& creature, const stage::Vector4& colour, bool bShow);
    // Adds nothing: the hit outlines stay empty.
    bool AddElement_HTHL(float /*fTime*/, const BiologyPtr& /*creature*/) { return false; }
    void UpdateNpcSelEff();
    void CreateNpcSelEff();

    // Forgets everything; the rings are deleted, the main role keeps its target.
    void CleanUp(bool bNative);
    const std::shared_ptr<DynamicEntity>& FriendRing() const { return m_showTargetEnt_Effect; }
    const std::shared_ptr<DynamicEntity>& EnemyRing() const { return m_showTargetEnt_EffectEnemy; }

    void ShowAttack(const BiologyPtr& /*creature*/) {}
    void SetVisible(bool /*bVisible*/) {}
    bool IsVisible() const { return false; }
    void OnSoulEnd() {}
    void OnClickPit() {}

private:
    void UpdateMouseType();
    void CheckTarget();
    void UpdateShowTargetEffect();
    void UpdateHitTargetHighLight();
    // The ring of the kind, made when missing; none when it cannot be made.
    DynamicEntity* Ring(bool bEnemy, const BiologyPtr& target);

    bool bHold = false;
    BiologyPtr m_HighLightBiology;
    BiologyPtr m_WantToLockTarget;
    MouseImage mtype = eCommon;
    BiologyPtr m_TargetBiology;
    std::map<std::uint64_t, CHitTarget_HighLightShow> m_HighLightBiology_HitTarget;
    std::list<CHitTarget_HighLightShow> bekills;
    BiologyPtr g_SelectedBiology;
    std::shared_ptr<DynamicEntity> m_showTargetEnt_Effect;
    std::shared_ptr<DynamicEntity> m_showTargetEnt_EffectEnemy;
    bool m_bIsInUI = false;
};
