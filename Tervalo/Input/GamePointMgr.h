#pragma once
// The pointer on the world ("GamePointMgr" in the registry): takes the
// left-button events the game flow derives from the pointer, selects the
// creature under the pointer at a release, classifies it into a pointer
// kind each frame, keeps its target equal to the main role's and shows a
// ring under that target. A later tap on the selected creature talks to it
// or collects from it. Creatures are held by reference only; the two rings
// are its own. The pick under the pointer is its own too: a ray from the
// game's main camera through the pointer into the world, made each frame in
// the exploration states and afresh before a release acts on it; the
// creatures read it (CPlayer::CurrentPick).

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/physics/RayHit.h"
#include "Tervalo/Creatures/CBiologyRecords.h"
#include "Tervalo/Input/MouseImage.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CBiology;
class CMainRole;
class DynamicEntity;
class Entity;

namespace stage {
class SceneNode;
}

enum MouseButton : std::int32_t { eLeft = 0, eRight = 1 };
enum eInputMouseState : std::int32_t { eMS_None = 0, eMS_Hold = 1, eMS_Down = 2, eMS_Up = 3 };

// Whether the target may be fought (its ring is the enemy one) is the
// creatures' PK rule (CreatureWorld::IsTargetCanPK).
class GamePointMgr : public Singleton, public InstanceHolder<GamePointMgr> {
public:
    using BiologyPtr = std::shared_ptr<CBiology>;
    // The rings' bone on the target's model.
    static constexpr const char* kRingBone = "Root_node";
    static constexpr std::int32_t kRingLayer = 9;
    // A creature of this camp is never kept as a target.
    static constexpr std::int32_t kUntargetableCamp = 9;

    GamePointMgr() : Singleton(true) {}

    // Update, then out of the pass while nothing is selected, targeted or
    // lit and the pointer kind already is what an empty pick makes it
    // (Rests); every writer of those brings it back in the same call.
    void SingletonUpdate(float fTime, float fDeltaTime) override;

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
    void m_SelectedBiology(BiologyPtr creature) {
        g_SelectedBiology = std::move(creature);
        WakeFrame();
    }
    const BiologyPtr& s_TargetBiology() const { return m_TargetBiology; }
    // Also the main role's target.
    void s_TargetBiology(const BiologyPtr& creature);
    const BiologyPtr& WantToLockTarget() const { return m_WantToLockTarget; }
    void WantToLockTarget(BiologyPtr creature) { m_WantToLockTarget = std::move(creature); }
    MouseImage GetMouseStatue() const { return mtype; }
    void SetPointer(MouseImage kind) {
        mtype = kind;
        WakeFrame();
    }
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

    // Update would change nothing: no selection, target, outline or lit
    // ring, and the pointer kind is a kept one or the empty pick's.
    bool Rests() const;

    // Forgets everything; the rings are deleted, the main role keeps its target.
    void CleanUp(bool bNative);
    const std::shared_ptr<DynamicEntity>& FriendRing() const { return m_showTargetEnt_Effect; }
    const std::shared_ptr<DynamicEntity>& EnemyRing() const { return m_showTargetEnt_EffectEnemy; }

    void ShowAttack(const BiologyPtr& /*creature*/) {}
    void SetVisible(bool /*bVisible*/) {}
    bool IsVisible() const { return false; }
    void OnSoulEnd() {}
    void OnClickPit() {}

    // ---- the pick under the pointer
    // Ground pick: layers 8, 9, 11, 12, 14, 30 and 31, triggers ignored.
    static constexpr std::uint32_t kTerrainRayMask = (1u << 8) | (1u << 9) | (1u << 11) | (1u << 12) | (1u << 14) |
                                                     (1u << 30) | (1u << 31);
    // Creature pick: layers 9 and 15.
    static constexpr std::uint32_t kCreatureRayMask = 0x8200;
    // The layer of a terrain hit.
    static constexpr int kTerrainLayer = 30;

    // Where the pointer's ray met the world this frame.
    struct PickResult {
        bool bPickCreature = false;
        std::shared_ptr<CBiology> CurPickCreature;
        stage::Vector3 CurPickPos{0.0f, 0.0f, 0.0f};
        bool bPickTerrain = false;
        // The nearest terrain hit; its layer is kept from the hit, so a
        // scene object gone since is never read.
        std::optional<stage::RayHit> HitInfo;
        // No creature, the origin, no terrain, no hit.
        void Clear();
        // The hit object's layer; -1 without a hit.
        int GetHitLayer() const { return HitInfo ? HitInfo->layer : -1; }
        bool IsHitTerrain() const { return GetHitLayer() == kTerrainLayer; }
    };

    // Picks again under the pointer (the only touch, else the mouse): the
    // nearest ground hit and the NPC or collection point of the lowest
    // selection priority, the first hit on equal priority. True when the
    // creature ray hit anything. Without the main camera, with the mouse
    // off the screen, the focus in a screen or the input held, the pick is
    // cleared and false.
    bool ProcessRayCheck();
    // The current pick when its hit lies on layer 9, 14, 15, 30 or 31.
    const PickResult* GetRayCheckResult() const;
    const PickResult& CurPickResult() const { return m_curPickResult; }
    const std::vector<stage::RayHit>& RayHitResults() const { return m_RayHitResults; }
    // The mouse lies outside the screen.
    static bool IsOutOfScreen();
    // The pick's order among creatures under the pointer: lower wins.
    static std::int32_t GetBiologySelectPrority(const std::shared_ptr<CBiology>& creature);
    // The entity that owns the animation-event component of a scene node;
    // models carry their colliders on the component's node or below it.
    static Entity* EntityOfNode(const stage::SceneNode* node);

private:
    void WakeFrame() { SetFrameWork(FramePass::Update, true); }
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
    PickResult m_curPickResult;
    std::vector<stage::RayHit> m_RayHitResults;
    std::vector<stage::RayHit> m_creatureRayHits;  // the creature ray's, kept between frames
};
