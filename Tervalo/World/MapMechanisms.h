/*
 * Keeps scene settings as public fields with defaults beside run-time state, such as borrowed
 * component pointers that start null and are filled in OnStart. Classes from ToyPlf down write
 * their own Clone so that a copy keeps its real type, while the others derive from
 * CopyableComponent. A derived ReadSettings, OnStart or RegisterMethods replaces the inherited
 * one, so it has to call it where the base work is wanted. CToyMgr and CToyNet stand outside the
 * scene as single objects made on demand.
 */
#pragma once
// The mechanisms that world scenes attach to map objects: the mover
// TGrpSliding and the sliding, route and platform components over it, the
// collider-set-up family (traps, bombs, landmines, spikes, breakables and
// the kinematic switch) on the navigation-point base ToyPlf, and the
// mechanism manager CToyMgr with its door event and network class CToyNet.
// The hurt, elevator, monster-death and trap hooks have no effect.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Rotation.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Records/STySDRoute.h"

namespace stage {
class Collider;
class StateAnimator;
}  // namespace stage

// The arrival kind: 1 at the move target, 2 at the rotation target.
using OnArrivalTargetPos = std::function<void(std::uint8_t)>;

// ---- the mover

class TGrpSliding : public stage::CopyableComponent<TGrpSliding> {
public:
    // Distance per unit of frame time, for the target move and the free move alike.
    float fMoveToSpeed = 1.0f;
    // Share of the remaining turn taken by each RotationTo call, not a rate over time: 1 reaches
    // the target in one step.
    float fRotationToSpeed = 1.0f;
    // Turn per unit of frame time about the node's own axes, used only while isRotating is set and
    // no rotation target is pending.
    float rotationSpeedx = 0.0f;
    float rotationSpeedy = 0.0f;
    float rotationSpeedz = 0.0f;

    stage::Vector3 targetToMoveTo{0.0f};
    stage::Vector3 directionToMove{0.0f};
    stage::Rotation targetToRotation;
    // The two target flags clear themselves on arrival, whereas isMove and isRotating last until
    // StopMove or StopRotate.
    bool isMovingToTarget = false;
    bool isRotating = false;
    bool isMove = false;
    bool isRotationToTarget = false;
    // Distance measured before the latest step of MoveTo, so it is not the distance left after it.
    float fTempDis = 0.0f;
    stage::Rotation fTempQR;
    // Serves both kinds of arrival; it may be empty and is tested before each call.
    OnArrivalTargetPos FunArrivalTargetPos;

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnFrame() override;
    // Steps the moved object over the frame time.
    void Step(float fDelta);

    void MoveTo(const stage::Vector3& v, float fDelta);
    void RotationTo(const stage::Rotation& q);
    void MoveTo(const stage::Vector3& v) { MoveTo(v, 0.0f); }
    void SetMoveSpeed(const stage::Vector3& direction);
    void SetRotateSpeed(float x, float y, float z);
    void SetMoveToSpeed(float f) { fMoveToSpeed = f; }
    void SetRotationToSpeed(float f) { fRotationToSpeed = f; }
    void SetFunArrivalTarget(OnArrivalTargetPos fun) { FunArrivalTargetPos = std::move(fun); }
    // The node stays where it is and no arrival is reported; a free move that is still set takes
    // over again.
    void StopMoveTo() { isMovingToTarget = false; }
    void StopMove() { isMove = false; }
    void StopRotate() { isRotating = false; }
};

// ---- sliding

class TySliding : public stage::CopyableComponent<TySliding> {
public:
    // Empty means the node that holds this component.
    stage::NodeRef m_pMoveObj;
    stage::NodeRef m_vTargetPos;
    float m_fSpeed = 0.5f;
    stage::NodeRef m_vRotaionPos;
    float m_fRotaionSpeed = 0.5f;

    // Borrowed from the moved node, which may be another node than this component's own.
    TGrpSliding* m_pTGrpSliding = nullptr;
    stage::Vector3 m_veOriginPos{0.0f};

    void ReadSettings(const stage::SettingsReader& r) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnStart() override;

    void GoMove();
    void GoMove(float fSpeed, const stage::Vector3& target);
    void GoRotaion();
    void GoRotaion(float fSpeed, const stage::Vector3& eulerDeg);
    void GoOriginPos(float fSpeed);
    void SetFunArrivalTarget(OnArrivalTargetPos fun);
};

// ---- the navigation-point base and the collider set-up

class ToyPlf : public stage::NodeComponent {
public:
    // If not empty, it becomes the node's name in classes that run SetUpCollider.
    std::string m_ToyName;
    std::int32_t m_TID = 0;
    // Settings for the collider, applied by TyCollider::SetUpCollider; ToyPlf only reads the
    // value.
    bool m_IsTrigger = false;
    std::int32_t m_Index = 0;
    bool m_bContralRigid = false;
    // The constraints to give back on exit, overwritten at each entry.
    int tempRDC = 126;

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
    // Freezes the collider's rigid-body rotation on entry and restores the
    // remembered constraints on leaving (with m_bContralRigid only).
    void Process_Rigidbody(bool bEnter, stage::SceneNode& other);
    // Each derived class repeats this with its own type, since an inherited Clone would copy only
    // the base part.
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<ToyPlf>(*this); }
};

// Derives from ToyPlf directly and so has no collider set-up; its trigger events take the ToyPlf
// handlers.
class TyBroken : public ToyPlf {
public:
    bool m_EnableCollider = true;
    void ReadSettings(const stage::SettingsReader& r) override;
    void OnStart() override;
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TyBroken>(*this); }
};

class TyCollider : public ToyPlf {
public:
    std::int32_t m_ColliderType = 0;  // CLD_Cube
    // Off by default, so a scene without this key starts with the collider disabled once
    // SetUpCollider has run.
    bool m_EnableCollider = false;
    // Borrowed from the node; stays null when the node has no collider.
    stage::Collider* m_collider = nullptr;

    void ReadSettings(const stage::SettingsReader& r) override;
    // A derived OnStart takes the place of this one, which is why TySpiked and TySlidingRoute call
    // SetUpCollider themselves.
    void OnStart() override { SetUpCollider(); }
    void SetUpCollider();
    void SetActiveAndCollider(bool b);
    void SetActive(bool b);
    void SetColliderEnable(bool b);
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TyCollider>(*this); }

protected:
    void RegisterMethods(stage::MethodTable& table) override;
};

// Holds what the bombs share. TyBomb_Bomb and TyBomb_Landmine differ in the trigger event that
// calls Explode, and both poll FinishWhenPlayed from OnFrame.
class TGBomb : public TyCollider {
public:
    std::int32_t nHurtValue = 1;
    // Run-time state, true from Explode until the object is hidden; not to be confused with the
    // collider setting m_IsTrigger.
    bool bIsTrigger = false;
    stage::StateAnimator* pAnimObj = nullptr;
    void ReadSettings(const stage::SettingsReader& r) override;
    void OnStart() override;
    // Not virtual, unlike TySpiked::Hurt: a Hurt declared in a subclass would not be reached from
    // Explode.
    void Hurt() {}
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TGBomb>(*this); }

protected:
    // The hurt hook, the named animation started, and the bomb triggered.
    void Explode(const std::string& strAnim, bool& bIsPlayAnim);
    // Once the named animation has played out, the object goes.
    void FinishWhenPlayed(const std::string& strAnim, bool& bIsPlayAnim);
};

class TyBomb_Bomb : public TGBomb {
public:
    std::string BombAnimName;
    // True while a started animation has to be waited for; it stays false when BombAnimName is
    // empty or there is no animator.
    bool bIsPlayAnim = false;
    void ReadSettings(const stage::SettingsReader& r) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnFrame() override;
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TyBomb_Bomb>(*this); }
};

class TyBomb_Landmine : public TGBomb {
public:
    // May be empty: nothing is played on entry then, and the explosion on leaving is unaffected.
    std::string ActiveAnimName;
    std::string BombAnimName;
    bool bIsPlayAnim = false;
    void ReadSettings(const stage::SettingsReader& r) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
    void OnFrame() override;
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TyBomb_Landmine>(*this); }
};

// Adds only its own Clone: no trigger event leads to Explode here, and entries and exits keep the
// ToyPlf handling.
class TyBomb_Missile : public TGBomb {
public:
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TyBomb_Missile>(*this); }
};

// Behaves as TGBomb does and exists as a separate type for the factory.
class TyBomb_TimeBomb : public TGBomb {
public:
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TyBomb_TimeBomb>(*this); }
};

class TyColliderKinematic : public TyCollider {
public:
    bool bEnter_PlayerIsKinematic = true;
    bool bExit_PlayerIsKinematic = false;
    void ReadSettings(const stage::SettingsReader& r) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
    std::shared_ptr<stage::NodeComponent> Clone() const override {
        return std::make_shared<TyColliderKinematic>(*this);
    }
};

class TySlidingRoute : public TyCollider {
public:
    bool m_IsBackToOrigin = true;
    // Used for the way back only; each route point brings its own speed.
    float m_fBackToOriginSpeed = 1.0f;
    std::vector<STySDRoute> m_SDRoute;

    TGrpSliding* m_pTGrpSliding = nullptr;
    stage::Vector3 m_veOriginPos{0.0f};
    // The next point to visit. The value -1 stands for the way back and lasts only within one
    // OnFrame call.
    std::int32_t m_nRouteIndex = 0;

    // The route in the scene's settings: a list of points, each with its
    // target "vePos" (a node path), "fMoveSpeed", "IsRotation", "veR"
    // (Euler degrees) and "fRotaSpeed".
    void ReadSettings(const stage::SettingsReader& r) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnStart() override;
    void OnFrame() override;
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TySlidingRoute>(*this); }
};

class TySpiked : public TyCollider {
public:
    bool bSustainedHurt = false;
    // Takes effect only with bSustainedHurt, when OnStart sets up the repeated call.
    float fHurtInterval = 1.0f;
    std::int32_t nHurtValue = 1;
    bool m_bRoleInColliderRace = false;

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnStart() override;
    // The empty override keeps an entry from reaching TableCommonWorld through ToyPlf.
    void OnTriggerEnter(stage::SceneNode&) override {}
    void OnTriggerLeave(stage::SceneNode& other) override;
    // The hurt hook: no effect.
    virtual void Hurt() {}
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TySpiked>(*this); }

protected:
    void RegisterMethods(stage::MethodTable& table) override;
};

// Springs once: the entry deactivates the node, and no method of this class activates it again by
// itself.
class TyTrap : public TyCollider {
public:
    std::int32_t m_nScriptID = 0;
    void ReadSettings(const stage::SettingsReader& r) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<TyTrap>(*this); }
};

class TyMovePlatforms : public stage::CopyableComponent<TyMovePlatforms> {
public:
    bool m_bSyncMoveCollider = false;
    // On by default, so arrival leaves the box without colliders; this class does not enable them
    // again.
    bool m_bArrivalCancelCollider = true;
    stage::NodeRef m_pBoxCollider;
    TySliding* m_pSliding = nullptr;
    // Stays null when m_bSyncMoveCollider is off, when there is no box or when the node has no
    // TySliding; the platform then moves without it.
    TySliding* m_pSlidingCollider = nullptr;

    void ReadSettings(const stage::SettingsReader& r) override;
    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(m_pBoxCollider); }
    void OnStart() override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnArrival(std::uint8_t kind);
};

// Has no data or behaviour of its own, but can be created by name through the factory.
class TControlObjState : public stage::CopyableComponent<TControlObjState> {};

class TyHitchMoving : public stage::CopyableComponent<TyHitchMoving> {
public:
    bool m_bHitchMoving = false;
    void ReadSettings(const stage::SettingsReader& r) override;
};

// ---- the mechanism manager

struct CToy_Cfg {
    std::uint16_t m_ustID = 0;
    // The default 4 lies outside the 1 to 3 that CheckTigger accepts, so a record left unset does
    // not pass as valid.
    std::int32_t m_emTrigger = 4;  // emTG_Max
    // Likewise, 3 lies outside the 1 and 2 that CheckToyD accepts.
    std::int32_t m_emEventD = 3;   // emTD_Max
    std::string m_strScript_S;
    std::string m_strScript_C;
};

class CToyNet {
public:
    static CToyNet& Instance();
    // Asks without creating the object, unlike Instance.
    static bool Exists();
    static void ResetInstance();
    void ReqToyEvent(std::uint32_t) {}
    // Accepts any non-null message without looking into it.
    bool ProcessMsg(const void* msg) { return msg != nullptr; }
};

class CToyMgr {
public:
    static CToyMgr& Instance();
    static void ResetInstance();

    bool AddCfgData(const CToy_Cfg* cfg);
    const CToy_Cfg* GetToyCfg(std::uint16_t nID) const;
    bool ToyIsExist(std::uint16_t nID) const { return GetToyCfg(nID) != nullptr; }
    // Pointers handed out by GetToyCfg are invalid after this.
    void ClearCfgData() { m_dicToyCfgData.clear(); }
    static bool CheckTigger(std::uint16_t kind) { return kind >= 1 && kind <= 3; }
    static bool CheckToyD(std::uint16_t kind) { return kind == 1 || kind == 2; }
    // Takes no object on: the answer is false for any node.
    bool AddToyGB(stage::SceneNode*) { return false; }
    // Sends "SetActiveAndCollider" to the named object: false for "open",
    // true for any other parameter.
    void Door(const std::string& strName, const std::string& strParam);
    void Broken(std::int32_t, const std::string&) {}
    void Elevator(std::int32_t, const std::string&) {}
    void Trap_SendEvent(std::uint32_t nScriptID);
    void MonsterDead(const std::string&) {}
    void MonsterDead_ClientAI() {}

    // Holds copies, one for each m_ustID.
    std::map<std::uint16_t, CToy_Cfg> m_dicToyCfgData;
};

namespace MapMechanismKinds {
void Register(stage::ComponentFactory& factory);
}
