#pragma once
// The base of every creature: what moves, animates, shows a name plate,
// takes commands and fights. The kinds derive it. A creature refers to its
// engine models and never owns them: they are made by the kinds and deleted
// through the entity manager.
//
// The virtual operations below are declared in their slot order (1 to 192),
// so the table of the design and this header read side by side. A slot that
// a kind must provide either has no body or logs a line ending in "必须继承"
// or "必须实现" and answers a neutral value.
//
// Lifetime: creatures are shared; a holder that outlives the creature's
// manager entry (a target, a pending command, a kill list) keeps it alive.
// Destroy is idempotent and drops every reference the creature holds, so no
// cycle outlives it.

#include <any>
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "HaldenEngine/Scene/NodeChain.h"
#include "HaldenEngine/Scene/ShaderType.h"
#include "HaldenEngine/Scene/eFindResult.h"
#include "ImitatorLib/StateID.h"
#include "ImitatorLib/eHitType.h"
#include "Stage/math/Bounds.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Creatures/CThing.h"
#include "Tervalo/Creatures/CreatureEnums.h"
#include "Tervalo/Creatures/SkillCastInfo.h"
#include "Tervalo/Creatures/StopFindPathFunction.h"

class AnimationAction;
class BindEffectObject;
class BiologyHUDLogic;
class BiologyObjectHelper;
class CCreatureBuffInfo;
class CFightAuras;
class CCharaFightStatus;
class CStatusPair;
class CTimeMember;
struct SResult;
class CFormularData;
struct CSkillData;
class CStatusControl;
class CSkillInfoRow;
class DynamicEntity;
class CNpc;
class EffectEntity;
class Entity;
class GameObjectHelper;
class ObjectState;
struct HitPointFeedbackParam;
struct SkillElement;
struct CAttTargetDamResult;

namespace stage {
class AnimatorSync;
class CameraView;
class KeyedCurve;
class PathFollower;
class PhysicsBody;
class SceneNode;
class ScriptMachine;
}  // namespace stage

class CBiology : public CThing, public std::enable_shared_from_this<CBiology> {
public:
    using ActionPtr = std::shared_ptr<AnimationAction>;
    using Ptr = std::shared_ptr<CBiology>;
    using DamageResultPtr = std::shared_ptr<CAttTargetDamResult>;

    static constexpr std::int32_t SendStep = 64;
    static constexpr float NORMALANGLESPEED = 16.0f;
    static constexpr float HALFANGLESPEED = 8.0f;
    static constexpr std::int32_t g_iMaxPushComandsInSameFrame = 10;
    static constexpr std::int32_t leastAlong = 3;
    static constexpr float fCacheTime = 2.0f;

    // A pass over many creatures' plates (the monster manager's frame): while
    // one stands, the plates read each game camera's view once and share it,
    // not the camera's whole check per plate. What may move a camera in the
    // middle of the pass calls Forget, and the next plate reads the views
    // again. Passes nest: the outermost one counts.
    class PlatePass {
    public:
        PlatePass();
        ~PlatePass();
        PlatePass(const PlatePass&) = delete;
        PlatePass& operator=(const PlatePass&) = delete;
        static void Forget();
    };
    static constexpr float s_fAutoPickIntervalMax = 1.0f;
    static constexpr float s_fAutoDanceIntervalMin = 30.0f;
    static constexpr float s_fAutoDanceIntervalMax = 40.0f;
    // Under this angle (degrees) a turn counts as done: every turn but an
    // exact about-face completes in the frame after it was asked.
    static inline float fElipsonRotAngle = 180.0f;
    // Growth of the turn rate per second.
    static inline float m_fRotAngleDelta = 8.0f;

    explicit CBiology(std::uint64_t uId);
    ~CBiology() override;

    // ---- virtual operations, in slot order ----
    /*   1 */ void Destroy() override;
    /*   2 */ std::int32_t GetDBid() override { return CThing::GetDBid(); }
    /*   3 */ virtual bool IsNative() { return false; }
    /*   4 */ virtual float CalcTimePerTile();
    /*   5 */ virtual float SyncTotalTime(float fTimePerTile, const SearchNode*& last);
    /*   6 */ virtual std::int32_t GetMoveSpeed();
    /*   7 */ virtual std::int32_t GetLevel();
    /*   8 */ virtual bool InitConfigureAndChangeModel();
    /*   9 */ virtual std::int32_t GetPKMode() { return 3; }
    /*  10 */ virtual std::uint64_t GetMasterUid() { return 0; }
    /*  11 */ virtual void _InitNameModule() = 0;
    /*  12 */ virtual void EnterScene();
    /*  13 */ virtual void LeaveScene() { m_isDisAppear = true; }
    /*  14 */ virtual bool IsMainRole() { return false; }
    /*  15 */ virtual std::string GetImage() { return {}; }
    /*  16 */ virtual std::int32_t GetFight() { return 0; }
    /*  17 */ virtual bool IsDied() = 0;
    /*  18 */ virtual void SetMaxHp(std::int32_t nHp);
    /*  19 */ virtual void SetMaxMp(std::int32_t nMp);
    /*  20 */ virtual void UpdateHp();
    /*  21 */ virtual std::int32_t GetHp();
    /*  22 */ virtual void SetHp(std::int32_t nHp);
    /*  23 */ virtual std::int32_t GetMaxHp();
    /*  24 */ virtual std::int32_t GetMp();
    /*  25 */ virtual void SetMp(std::int32_t nMp);
    /*  26 */ virtual std::int32_t GetMaxMp();
    /*  27 */ virtual void SetName();
    /*  28 */ virtual void SetNameColor(const std::string& strColor);
    /*  29 */ virtual std::string GetNameColor(std::int32_t nPlayerLevel, std::int32_t nMonsterLevel);
    /*  30 */ virtual std::int32_t GetSkillLevel(std::int32_t /*nSkillId*/) { return 0; }
    /*  31 */ virtual std::int32_t GetSkillId(std::int32_t /*nSkillIndex*/) { return 0; }
    /*  32 */ virtual bool PreUpdate(float fTime, float fDeltaTime);
    /*  33 */ virtual void SetPos(float x, float z, float fHeight);
    /*  34 */ virtual void VerifyPos();
    /*  35 */ virtual void SetPosWithFloorHeight(float x, float z);
    /*  36 */ virtual stage::Vector3 GetPos();
    /*  37 */ virtual stage::Vector3 GetScale();
    /*  38 */ virtual void NavigateTo(float /*x*/, float /*z*/, std::uint32_t /*uMapId*/, std::uint32_t /*uUseId*/) {}
    /*  39 */ virtual void MoveToPos(float x, float z, eControlMode mode, std::int32_t nDir,
                                     StopFindPathFunction stopFun, bool bCheckRadius);
    /*  40 */ virtual void PushCommand(StateID state);
    /*  41 */ virtual void ClearState();
    /*  42 */ virtual std::vector<std::string> GetAnimationNameList();
    /*  43 */ virtual void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject);
    /*  44 */ virtual stage::Vector3 GetSceneCreaturePos();
    /*  45 */ virtual stage::Vector3 WorldToUI(const stage::Vector3& pos);
    /*  46 */ virtual float GetHeadNameHeight();
    /*  47 */ virtual std::uint32_t GetAssaultMoveSpeed();
    /*  48 */ virtual float GetGodHeadNameHeight();
    /*  49 */ virtual stage::Vector3 GetHeadNamePos();
    /*  50 */ virtual void ReInitConfigure();
    /*  51 */ virtual bool IsInited();
    /*  52 */ virtual bool IsBiologyNotified();
    /*  53 */ virtual void SetActive(bool bActive);
    /*  54 */ virtual void SetHide(bool /*bNeedHide*/, bool /*bNative*/) {}
    /*  55 */ virtual std::uint32_t GetConfigureID() { return 0xFFFFFFFFu; }
    /*  56 */ virtual std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t nStage, bool& bIsNew) = 0;
    /*  57 */ virtual void ShowPhotoObject(std::int32_t nStage) = 0;
    /*  58 */ virtual void DestoryPhotoObject(std::int32_t nStage) = 0;
    /*  59 */ virtual float GetPhotoOffset(std::int32_t nStage) = 0;
    /*  60 */ virtual float GetPhotoScale(std::int32_t nStage) = 0;
    /*  61 */ virtual void BindEffect(const std::shared_ptr<BindEffectObject>& effect);
    /*  62 */ virtual void PhotoBindEffect(const std::shared_ptr<BindEffectObject>& effect);
    /*  63 */ virtual bool _SkillCanCast(const SkillCastInfo& /*info*/,
                                         const stage::OrderedMap<std::uint32_t, std::shared_ptr<SkillElement>>& /*skills*/) {
        return true;
    }
    /*  64 */ virtual void SendStop(const SearchNode* /*end*/) {}
    // Deletes a held buff's effect, then forgets the buff.
    /*  65 */ virtual void RemoveBuff(std::uint32_t uBuffId);
    // The first entry whose buff is held gives that record its left time.
    /*  66 */ virtual void SyncBuff(const std::vector<CCreatureBuffInfo>& buffs);
    /*  67 */ virtual void _UpdateAuras(float /*fTime*/, float /*fDelay*/) {}
    /*  68 */ virtual void UpdateGodEnt() {}
    /*  69 */ virtual std::uint32_t SoundDead() { return 0xFFFFFFFFu; }
    /*  70 */ virtual std::uint32_t SoundRun(bool /*bStop*/) { return 0xFFFFFFFFu; }
    /*  71 */ virtual void SyncHoldFlag(bool /*bHoldWeapon*/) {}
    /*  72 */ virtual void ShowFootShadow(bool /*bShow*/) {}
    /*  73 */ virtual std::int32_t GetDanceId() { return -1; }
    /*  74 */ virtual std::int32_t GetFamily() { return -1; }
    /*  75 */ virtual std::int32_t GetCampId() { return 0; }
    /*  76 */ virtual void SetCampId(std::uint32_t /*uCampId*/) {}
    /*  77 */ virtual std::int32_t GetTeamId() { return -1; }
    /*  78 */ virtual std::int16_t GetMonsterType() { return -1; }
    /*  79 */ virtual void AutoExecuteAI(StateID from, float fTime, float fDeltaTime);
    /*  80 */ virtual float GetDodgeAlong() { return 0.0f; }
    /*  81 */ virtual std::uint32_t GetDodgeSkillId() { return 0; }
    /*  82 */ virtual std::int32_t GetBaseSpeed() { return 0; }
    /*  83 */ virtual void OnDead() {}
    /*  84 */ virtual void OnLive() {}
    /*  85 */ virtual void NotifyGridBlock(const stage::Bounds& /*bounds*/) {}
    /*  86 */ virtual void CheckStand(float /*fDeltaTime*/) {}
    /*  87 */ virtual void ShowName(bool bShow);
    /*  88 */ virtual void ShowLive(bool bShow);
    /*  89 */ virtual void ShowHeadTopInfo(bool bShow);
    /*  90 */ virtual void CheckDialogItemShow();
    /*  91 */ virtual void DisableRagdoll();
    /*  92 */ virtual bool SelectRightTarget(float /*fTime*/, float /*fDeltaTime*/) { return false; }
    /*  93 */ virtual bool UpdateWantToLockTarget(float /*fTime*/, float /*fDeltaTime*/) { return false; }
    /*  94 */ virtual void MoveToTargetWhenAttacked(float /*x*/, float /*y*/) {}
    /*  95 */ virtual bool Arn_NowTheBattle() { return bInArena && m_emArnStatus == emArnST_Fight; }
    /*  96 */ virtual bool Arn_NowInMap() { return bInArena; }
    /*  97 */ virtual void Update(float fTime, float fDeltaTime);
    // Lets go of a dead or killed target; the frame calls it only while there is one.
    /*  98 */ virtual void RefreshSight();
    /*  99 */ virtual void UpdatePlayerUIInfo();
    /* 100 */ virtual void SendMove() {}
    /* 101 */ virtual void SendDialog() {}
    /* 102 */ virtual void SendPick(float /*fCollectTime*/) {}
    /* 103 */ virtual void StopPick() {}
    /* 104 */ virtual void SwarnCallback(const ActionPtr& /*action*/) {}
    /* 105 */ virtual void BattleSync(const ActionPtr& /*action*/) {}
    /* 106 */ virtual void Dodge(const ActionPtr& /*action*/) {}
    /* 107 */ virtual void PhotoSync(const ActionPtr& /*action*/) {}
    /* 108 */ virtual void EnterSceneJoySync(const ActionPtr& /*action*/) {}
    /* 109 */ virtual void Strike(const ActionPtr& action);
    /* 110 */ virtual bool SyncMoveAction(const ActionPtr& hold, const ActionPtr& free);
    /* 111 */ virtual bool SyncIdleAction(const ActionPtr& action);
    /* 112 */ virtual bool SyncEnterSceneJoyAction(const ActionPtr& action);
    /* 113 */ virtual bool SyncStandAction(const ActionPtr& action);
    /* 114 */ virtual bool SyncSitAction(const ActionPtr& action);
    /* 115 */ virtual bool SyncDanceAction(const ActionPtr& action);
    /* 116 */ virtual bool SyncRideAction(const ActionPtr& /*action*/) { return true; }
    /* 117 */ virtual bool SyncRevoAction(const ActionPtr& /*action*/) { return true; }
    /* 118 */ virtual void SyncDieAction(const ActionPtr& action, bool bRestore);
    /* 119 */ virtual void RestoreComboeBattle(float fTime, float fDelay, std::int32_t nComboIndex);
    /* 120 */ virtual void RestoreBattling(float fTime, float fDelay);
    /* 121 */ virtual bool RestoreAttack(std::int64_t skillId, std::uint32_t uSkillLevel);
    /* 122 */ virtual void UseSkill(std::int64_t /*skillId*/, std::uint32_t /*uLevel*/, std::uint32_t /*uTrick*/,
                                    bool /*bStrike*/) {}
    /* 123 */ virtual void ShowSpecialTrick(std::uint32_t /*uTrick*/) {}
    /* 124 */ virtual void DoStrike(const Ptr& striker, StrikeType type);
    /* 125 */ virtual void DoDodge();
    /* 126 */ virtual float BlowTime() { return 0.0f; }
    /* 127 */ virtual void DoBattle(const Ptr& /*striker*/) {}
    /* 128 */ virtual void DoFollow(float /*fDeltaTime*/) {}
    /* 129 */ virtual void SendSkill(std::uint32_t /*uSkillId*/, std::uint32_t /*uLevel*/) {}
    /* 130 */ virtual void SendRide(std::uint32_t /*uUid*/, bool /*bNeedSend*/) {}
    /* 131 */ virtual void DownRide() {}
    /* 132 */ virtual void UpRide() {}
    /* 133 */ virtual void MoveUpRide() {}
    /* 134 */ virtual bool ShowDance(bool bStart);
    /* 135 */ virtual std::uint32_t GetNormalAttackIndex() { return 1; }
    /* 136 */ virtual bool CheckMove(StateID /*from*/, float /*fDeltaTime*/) { return false; }
    /* 137 */ virtual void SyncPickAction(const ActionPtr& /*action*/) {}
    /* 138 */ virtual void Simualtion(const Ptr& /*striker*/, std::int32_t /*nHurt*/) {}
    /* 139 */ virtual void SimualtionSleep() {}
    /* 140 */ virtual void FillTargets(std::int32_t objType, const std::shared_ptr<CSkillInfoRow>& row,
                                       std::int32_t nCastType, std::uint32_t uHitPoint, float fDefaultX,
                                       float fDefaultY, const Ptr& target);
    /* 141 */ virtual void FindTarget() {}
    /* 142 */ virtual void PlayerFlyToPos(float x, float z, float fDir, float fHeight);
    /* 143 */ virtual void PlayerFlyToPos(const stage::Vector3& pos, float fDir, float fHeight);
    /* 144 */ virtual bool CanBalance();
    /* 145 */ virtual bool IsValidAttack(const Ptr& /*target*/, bool /*bShow*/, const std::shared_ptr<CSkillData>& /*data*/) {
        return true;
    }
    /* 146 */ virtual bool IsValidTarget(const Ptr& /*target*/, bool /*bShow*/, const std::shared_ptr<CSkillData>& /*data*/) {
        return true;
    }
    // The kind's own list of cast-range effect handles; none in the base.
    /* 147 */ virtual std::vector<std::uint32_t>* GetCastRangeEffectID() { return nullptr; }
    /* 148 */ virtual std::int32_t GetTextColor() { return 17; }
    /* 149 */ virtual std::string GetTextColorString();
    /* 150 */ virtual void OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast);
    /* 151 */ virtual bool AddDamageResult(const DamageResultPtr& /*result*/) { return false; }
    /* 152 */ virtual DamageResultPtr GetFinalResult();
    /* 153 */ virtual bool FastSecondAttack() { return false; }
    /* 154 */ virtual bool HasDoneSecondAttack() { return false; }
    /* 155 */ virtual void SetFastPlaySpeed(float fSpeed);
    /* 156 */ virtual void SetHasDoneSecondAttack(bool bDone);
    /* 157 */ virtual void PopDamageResult(const DamageResultPtr& result, bool bShowHitEffect);
    /* 158 */ virtual void ClearDamageResult() {}
    /* 159 */ virtual std::shared_ptr<CFormularData> GetFormularData() { return nullptr; }
    // The same record without taking a share of it, for the reads of every
    // frame; it stays valid while the creature keeps its record (a kind that
    // makes its record afresh on each call must override this too).
    virtual CFormularData* FormularData() { return GetFormularData().get(); }
    /* 160 */ virtual std::shared_ptr<CStatusControl> GetStatusControl() { return nullptr; }
    /* 161 */ virtual std::int32_t GetProfession() { return 42; }
    /* 162 */ virtual std::uint8_t GetSex() { return 0; }
    /* 163 */ virtual bool IsBrokenObject() { return m_bIsBrokenObject; }
    /* 164 */ virtual std::shared_ptr<stage::KeyedCurve> ScaleAnimationCurve() { return nullptr; }
    /* 165 */ virtual void ScaleAnimationCurve(const std::shared_ptr<stage::KeyedCurve>& curve);
    /* 166 */ virtual float GetCasterRange(std::uint32_t /*uSkillId*/, std::uint32_t /*uLevel*/) { return 0.0f; }
    /* 167 */ virtual bool IsInValidAttackTarget(const Ptr& /*target*/) { return false; }
    /* 168 */ virtual float ChangeBodyScale() { return 1.0f; }
    /* 169 */ virtual void CheckAnim() {}
    /* 170 */ virtual void UpdateStatusIcon(const std::vector<std::int32_t>& statusIds, std::int32_t nStatusId);
    /* 171 */ virtual void UpdateSpecialStatusFlag(CCharaFightStatus* /*status*/, const CStatusPair* /*row*/) {}
    // The row's own effect and the store's special bit of its special type.
    /* 172 */ virtual void ApplySpecialStatusFlag(CCharaFightStatus* status, const CStatusPair* row);
    // A skill's status: the low 16 bits of the id, the level whole.
    /* 173 */ virtual void AddStatus(std::int64_t skillId, std::uint32_t uStatusId, std::uint32_t uStatusLevel,
                                     std::uint64_t uMasterUid);
    // A counted status; an enemy's buff comes only as a target's.
    /* 174 */ virtual void AddStatus(std::int32_t nStatusId, std::uint64_t uMasterUid, std::uint64_t uAttackerUid,
                                     bool bWaiGong, std::int32_t nAddCount, std::int32_t nMaxClear, bool bIsTarget,
                                     bool bCanRepeatAdd);
    // A fight item's status: its HP share changes the master's HP at once.
    /* 175 */ virtual void AddStatus(std::int32_t nStatusId, std::uint64_t uMasterUid);
    /* 176 */ virtual void UpdateStatusTime(float fTime, float fDeltaTime);
    // Takes the expired statuses off and undoes what they gave.
    /* 177 */ virtual void CheckCharaBodyStatusClear(float fTime, float fDeltaTime);
    // At most one damage tick per status and pass.
    /* 178 */ virtual void CheckCharaBodyStatusDamage(float fTime, float fDeltaTime);
    // Fills a status tick's result; false without one. The last two are not used.
    /* 179 */ virtual bool ApplyStatusResult(const Ptr& target, const Ptr& attacker, SResult& result,
                                             DamageResultPtr& damage, float fPercentPlus, bool bTestBackStrike);
    // A status forces its animation on the creature.
    /* 180 */ virtual bool InUnContorl();
    /* 181 */ virtual void Say(const std::string& strText);
    /* 182 */ virtual void CheckCharaBodyStatusInAttack();
    /* 183 */ virtual void CheckCharaAttackBodyStatus();
    /* 184 */ virtual std::shared_ptr<CFightAuras> GetFightAuras();
    /* 185 */ virtual bool AddAuras(std::uint32_t /*uAurasId*/, std::uint32_t /*uLevel*/) { return false; }
    /* 186 */ virtual bool DelAuras(std::uint32_t /*uAurasId*/, std::uint32_t /*uLevel*/) { return false; }
    /* 187 */ virtual bool IsNeedFaceToTarget(const std::shared_ptr<CSkillData>& /*data*/, bool /*bDictexNeed*/) {
        return true;
    }
    /* 188 */ virtual void EnterHoldTime(float /*fTime*/) {}
    /* 189 */ virtual bool IsInPKDisableZone() { return false; }
    /* 190 */ virtual void OnMsgEnterMySight();
    /* 191 */ virtual void OnMsgExitMySight(bool bDie);
    /* 192 */ virtual bool UpdateSingleData(std::int32_t /*nType*/, std::int64_t /*lValue*/) { return true; }
    // Whether the idle sync plays on the creature's model: the base one does,
    // so without a model it fails whatever it is offered and the idle state
    // waits for the model rather than offering it every frame. A kind that
    // overrides SyncIdleAction with one that needs no model says false.
    /* 193 */ virtual bool IdleSyncNeedsModel() const { return true; }

    // ---- accessors ----
    const std::shared_ptr<DynamicEntity>& GetEntity() const { return m_ent; }
    // Whether an idle action offered now could take (see IdleSyncNeedsModel):
    // the models the base sync plays on are the only ones it reads.
    bool IdleSyncMayTake() const { return m_revEnt || m_ent || !IdleSyncNeedsModel(); }
    const std::shared_ptr<DynamicEntity>& GetCopyEntity() const { return m_copyEnt; }
    const std::shared_ptr<DynamicEntity>& GetPhotoEntity() const { return m_copyEnt; }
    BiologyObjectHelper* GetBiologyObjectHelper() const;
    const std::shared_ptr<BiologyHUDLogic>& GetCreatureTitleModule() const { return m_NameModule; }
    const std::string& GetName() const { return m_Name; }
    bool IsHide() const { return m_bNeedHide; }
    bool GetActive() const { return m_bActive; }
    const Ptr& Target() const { return m_Target; }
    bool Killed() const { return beKilled; }
    bool Die() const { return m_bDie; }
    void Die(bool b) { m_bDie = b; }
    float DieCacheStartTime() const { return m_fDieCacheStartTime; }
    bool IsDisAppear() const { return m_isDisAppear; }
    bool IsCached() const { return m_bCache; }
    float DisAppearPassTime() const { return m_disAppearPassTime; }
    float CachePassTime() const { return m_fCachePassTime; }
    bool HasAddedStateFsmComponent() const { return m_bAddedStateFsmComponent; }
    float GetMaxAngleSpeed() const { return NORMALANGLESPEED; }
    const std::shared_ptr<ObjectState>& CurState() const { return m_curState; }
    std::shared_ptr<ObjectState>& CurStateSlot() { return m_curState; }
    // The state objects of kind `id` the last transitions left (or a fight
    // made ahead), kept without their creature so that the next states of
    // their kind reuse them (ObjectState::Renew): two, as a kind may follow
    // itself (a strike on a strike); none for a number out of range.
    static constexpr std::size_t kSparesPerKind = 2;
    std::span<std::shared_ptr<ObjectState>> SpareStates(StateID id) {
        if (id < 0 || id >= StateID_Max) return {};
        return m_spareStates[static_cast<std::size_t>(id)];
    }
    eAttackStage GetAttackStage() const { return m_eAttackStage; }
    void SetAttackStage(eAttackStage stage) { m_eAttackStage = stage; }
    bool holdWeapon() const { return m_bHoldWeapon; }

    // ---- life cycle ----
    void PreLoadEntity();
    void AddGoThroughCheck();
    // Measures the interaction radius and height from the own model.
    void MeasureInteractiveSize();

    // ---- commands ----
    // The kind's class name ("CMonster"), for the command log.
    std::string KindName() const;
    bool CheckCommand(StateID state);
    // Makes the state: it becomes the pending command of the current state,
    // or the current state (its InitCommand run) when there is none.
    void TakeCommand(StateID state);
    void MakeSureStateProcessInOneFrame(float fTime, float fDeltaTime);

    // ---- asked for ahead of a pass's visit
    // After the frame's sleep a standing creature's frame waits on a dozen
    // lines, each behind the one that holds its address; a pass asks for a
    // later creature's lines while it visits this one, so the waits overlap.
    // Prefetches only: nothing is read through them, nothing changes.
    // Its own first lines, where what a standing frame reads of it lies.
    void PrefetchOwnLines() const;
    // The first lines of its model, plate and state (its own asked before).
    void PrefetchPartLines() const;
    // The first lines of its model's node and plate's root (the parts asked before).
    void PrefetchNodeLines() const;
    bool IsStateCommon(StateID state) const;
    bool IsInState(StateID state) const;
    bool ChangeState(StateID state, float fRate);

    // ---- movement and turning ----
    void SetPos(const stage::Vector3& pos);
    void SetScale(float fScale);
    void SetScale(const stage::Vector3& scale);
    void SetRot(const stage::Rotation& rot);
    void SetNewRot(const stage::Rotation& rot);
    void SetDirection(const stage::Vector3& eularAngle, float fRotateAngle, float fVerifyHeight);
    void FaceToLockTarget(const Ptr& target);
    void FaceToLockTarget(const stage::Vector3& pos);
    void SetMoveTo(float x, float z, bool bMove);
    void SetFaceToWhenMove(float fDirX, float fDirZ, float fTime);
    void Rotate(float fDeltaTime, const stage::Rotation& from);
    void FaceToTargetDir(float fTime, float fDeltaTime);
    void ProcessRotate(float fTime, float fDeltaTime);
    // The animation-point callbacks the helper lacks, out of line: a frame
    // that finds them in sets up nothing of this.
    [[gnu::noinline]] void InstallAnimPointCallbacks(GameObjectHelper& helper);
    stage::PathFollower* GetNav() const;
    bool FindCloseMastCoordinate(float& x, float& y);
    void CheckValidRadius(float x, float z);
    bool IsInValidRadius(float fTargetX, float fTargetZ, float fRadius);
    static bool IsInValidRadius(float fSrcX, float fSrcZ, float fTargetX, float fTargetZ, float fRadius);
    static bool IsInValidRadiusEx(float fSrcX, float fSrcZ, float fTargetX, float fTargetZ, float fRadius);
    stage::Rotation GetRotate();
    stage::Vector3 GetForward();

    // ---- animation and bounds, along the model order ----
    // Transformation, mount, own model.
    bool IsPlaying(const std::string& strName);
    // Transformation, then own model.
    bool SyncAction(const ActionPtr& action);
    // With the weapon and combo variants of the fighting kinds.
    bool SyncAction(const ActionPtr& action, bool bCombo, const std::shared_ptr<CSkillInfoRow>& row);
    // Keeps the action to repeat with its play count and effect.
    bool SyncAction(const ActionPtr& action, std::int32_t nPlayCnt, std::int32_t nEffectId);
    // Forgets the repeated action and resets the animation; false without models.
    bool StopAction();
    bool AttachAnimation(const std::string& strName);
    float GetAnimationClipLength(const std::string& strName);
    float GetNormalizedTime(const std::string& strName);
    void SetNormalizedTime(const std::string& strName, float fTime);
    // Own model only.
    bool HasAnimation(const std::string& strName);
    void SetBoundsCenter(const stage::Vector3& centre);
    // The transformation when initialised, else the own model when
    // initialised, else the own model's position.
    stage::Vector3 GetBindPos(const std::string& strBone);
    float GetEularAngle();
    stage::Bounds GetBounds();
    std::uint32_t GetEntityHandle() const;

    // Where the pointer's ray meets the ground under (x, z); none on a miss.
    std::optional<stage::Vector3> PointerGround(float x, float z);

    // ---- animation-point feedbacks ----
    void ProcessFreezeAnimFeedback(float, float, const std::string&) {}
    void ProcessSearchAnimFeedback(float fTime, float fDeltaTime, const std::string& strAction);
    void ProcessOnGeneralAnimFeedback(float, float, const std::string&) {}
    // "ShakePointStart|speed|distance" and "ShakePointEnd|speed", main role only.
    void ProcessOnShakeCameraFeedback(float fTime, float fDeltaTime, const std::string& strAction);

    // ---- looks ----
    // Lays a material over one model (enable) or takes the one laid off
    // (disable, only of the current kind); nothing on a model not loaded.
    void SetMaterialEnable(DynamicEntity* model, ShaderType type, bool bEnable, const stage::Vector4& color,
                           float fAlpha);
    // On the own, transformation, mount and companion models in this order.
    void SetMaterialEnable(ShaderType type, bool bEnable, const stage::Vector4& color, float fAlpha);
    void SetMaterialEnable(ShaderType type, bool bEnable) { SetMaterialEnable(type, bEnable, 1.0f); }
    void SetMaterialEnable(ShaderType type, bool bEnable, float fAlpha);
    void RestoreMaterial();
    // The model's own material kind from now on.
    void RequestMaterial(DynamicEntity* model, ShaderType type);
    bool Mapping2NeedRM(const DynamicEntity* model) const;
    void Set2NeedRM(const DynamicEntity* model, bool bNeed);
    // The effect manager's report that an effect has ended.
    void OnEffectDestory(std::uint32_t uId);
    // The bone a component part is aimed at when struck; a null bone only
    // replaces a recorded one.
    void AimBone(std::int32_t nPart, stage::SceneNode* bone);
    // Plays the action on the photo copy, its one-shot trigger cleared first.
    bool SyncCopyAction(const ActionPtr& action);
    // Ends the kind's cast-range effects and empties their list.
    void StopCastRangeEffect();
    // The target marker's load: it is bound to the own model's root bone.
    void OnShowTargetEffectLoad(Entity* model, const std::any& userObject);
    // The hit push-back for the first two seconds after start.
    void SyncHitPointOffPos(float fTime, float fDeltaTime, const HitPointFeedbackParam& param,
                            const stage::Vector3& forward, float fStartTime, float fCountTime);

    // ---- targets ----
    // Setting the same target again changes nothing; a new one turns the
    // push-back direction toward it.
    void SetTarget(const Ptr& target);
    void ResetTarget();
    const std::vector<Ptr>& Targets() const { return m_Targets; }
    using FormularDataList = std::vector<std::shared_ptr<CFormularData>>;
    const std::shared_ptr<FormularDataList>& Targets_FormularData() const { return m_Targets_FormularData; }
    // The lists are replaced only while one is set.
    void Targets(const std::vector<Ptr>& targets) { m_Targets = targets; }
    void Targets_FormularData(const FormularDataList& data) {
        if (m_Targets_FormularData) *m_Targets_FormularData = data;
    }
    // Room in the target and result lists for a hit on a whole side, made
    // when the creature enters a fight, so that its hits allocate nothing.
    static constexpr std::size_t kFightSideRoom = 10;
    void ReserveFightRoom();
    // Adds a creature not yet listed; the fight-data list is not touched.
    bool AddElementToTarget(const Ptr& target);
    bool TargetsContainsBiology(const Ptr& target) const;
    // True only when there are targets and all of them have died.
    bool IsTargetDie() const;
    // The selectable target nearest on the ground; an equal distance keeps
    // the earlier one.
    Ptr FindNearestTargetInTargets();
    // Of the attackers aiming at the attacked creature, the selectable one
    // nearest to it on the ground.
    static Ptr GetNearesetBiologyInAttacker(const Ptr& attacked, const std::vector<Ptr>& attackers);
    // Active, shown, alive, not killed and a uid below 10,000,000.
    bool CanBeSelected();
    // The ground point from which this creature fights the striker at the
    // wanted distance; false when no step is needed.
    bool TryBattle(const Ptr& striker, float fDistance, stage::Vector2& point);
    // Sets the stage only when it follows the current one.
    void EnterNextAttackStage(eAttackStage stage);
    void SetInArenaAndStatus(bool bIn, emArenaStatus status) {
        bInArena = bIn;
        m_emArnStatus = status;
    }
    // The weapon part of a component model: its right-hand attachment
    // becomes the resource (with its effect); other parts change nothing.
    void ChangeEquip(std::int32_t nPart, std::int32_t nResId, std::int32_t nEffectResId, DynamicEntity* model);
    // Takes the weapon off the main role's own model.
    void UnEquip(std::int32_t nPart);

    // ---- visual-script set-up and the state component's feeds ----
    // The template files of the animator synchronisation machines.
    static constexpr const char* kMonsterAnimatorSyncPath = "Imitation/Templates/MonsterAnimatorSync.json";
    static constexpr const char* kMainRoleAnimatorSyncPath = "Imitation/Templates/MainRoleAnimatorSync.json";
    // Takes the model's machines and state component; a base monster and the
    // main role get theirs from the template files when the model lacks them.
    void PrepareFsmData(Entity* model);
    void AddAnimatorFSMSync(Entity* model);
    // Nothing when the machine already has a template.
    void LoadFsmAsset(const std::string& strPath, stage::ScriptMachine* fsm);
    void UpdateStateVariables(const std::shared_ptr<ObjectState>& state);
    void UpdateStateTime(float fTime, float fDeltaTime);
    void UpdateTranslateData(const stage::Vector3& dir, float fSpeed, float fDistance);
    void UpdateMoveToPos(const stage::Vector3& pos, float fSpeed);
    void SetMoveSpeed(float fSpeed);
    void UpdateHitPointFeedbackData(const HitPointFeedbackParam& param, const stage::Vector3& forward,
                                    float fFreezeTime, eHitType hitType);

    // ---- ragdoll and the scale curve ----
    // The model's rigid body falls freely and sleeps until woken; DisableRagdoll
    // makes it kinematic again.
    void EnableRagdoll();
    // Inside the curve's window, the uniform scale curve(t - start) / 50 + 1.
    void CheckUpdateScaleAnimationCurve(float fTime);

    // ---- fight statuses, auras and buffs ----
    // Pets, base monsters and players: the status clock every frame, the
    // sweep and the ticks once per Delay_Check_Status_Time, then the auras.
    void _UpdateBuff(float fTime, float fDeltaTime);
    // The skill cool-down of a monster fighter follows its speed share and
    // its secret's speed bonus.
    void CheckFightCDTimeChange(bool bClear);
    // The weapon-energy bonus for a skill of the child type.
    std::int32_t GetStatusDam(std::int32_t nChildType);
    bool AddAurasEffect(std::uint32_t uAurasId, std::uint32_t uEffectId);
    bool DelAurasEffect(std::uint32_t uAurasId);
    void AddBuff(std::uint32_t /*uBuffId*/, float /*fLeftTime*/) {}
    // The creature's member on the running fight's time line while it is a
    // base monster; null otherwise.
    std::shared_ptr<CTimeMember> MonsterFighterMember() const;
    // ---- monster-specific steps ----
    // FillTargets' side: red only for a monster (by sub-kind) of the red side.
    bool IsRedMonster();
    // SyncAction's weapon and combo variants of a red monster, and of every
    // monster in tournament and cart fights; nothing for other creatures.
    void MonsterActionVariant(AnimationAction& action, bool bCombo, const std::shared_ptr<CSkillInfoRow>& row);
    void ChangeCreatureName(const std::string& strName) { m_Name = strName; }

    // ---- fields ----
    // ---- what a standing creature's frame reads, packed on few cache lines
    // After the frame's sleep a standing creature's cost is the distinct
    // lines its frame loads, not its instructions: the models GetPos and the
    // plate read, the frame's own steps, the leaving and shown flags, the head
    // height and the resting plate's kept values sit here together, first.
    std::shared_ptr<DynamicEntity> m_ent;
    std::shared_ptr<DynamicEntity> m_rideEnt;
    std::shared_ptr<DynamicEntity> m_revEnt;
    std::shared_ptr<BiologyHUDLogic> m_NameModule;
    // ---- the frame's own steps ----
    // The animation helper found with all four animation-point callbacks in
    // (ProcessRotate), and the count of components attached anywhere then:
    // only CBiology installs them and none is ever taken out, and a helper
    // made again at the same address is attached, which moves the count.
    const GameObjectHelper* m_animPointsHelper = nullptr;
    std::uint64_t m_animPointsAttaches = 0;
    // What every frame of a creature (Update) reads to find that a step has
    // nothing to do, side by side so that a standing creature's frame loads
    // few lines: the current state, the state helper, the stand-by and photo
    // models, the target, the turn, the status clock, the scale curve and
    // the leaving flags.
    std::shared_ptr<ObjectState> m_curState;
    stage::ComponentRef<BiologyObjectHelper> m_pBiologyObjectStateHelper;
    std::shared_ptr<DynamicEntity> m_tempEnt;
    std::shared_ptr<DynamicEntity> m_copyEnt;
    Ptr m_Target;
    eAttackStage m_eAttackStage = eAttackStage_WaitInput;
    float m_fStatusUpdateTime = 0.0f;
    float bHasLockBuffTime = 0.0f;
    float m_fCurveScaleStartTime = 0.0f;
    float m_fCurveScaleEndTime = 0.0f;
    bool m_bProcessState = true;
    bool m_bAddedStateFsmComponent = false;
    bool m_isDisAppear = false;
    bool m_bCache = false;
    // ---- end of the frame's own steps ----
    bool beKilled = false;
    bool m_bActive = true;
    bool m_bNeedHide = false;
    bool m_bDie = false;
    bool m_bShowHUD = true;
    bool m_bCheckMessage = false;
    float fInteractiveHeight = 1.0f;
    // ---- kept by a standing plate's one check within a plate pass ----
    // What makes the head point, besides the cameras: the model whose node
    // gives its place, the node (by creation index) and the head's height,
    // offered by the head point's own reading and kept once a whole check
    // found the plate standing. While the pass's cameras, views, state and
    // name height (one number a pass, `epoch`), the plate writes, the camera
    // settings, the model, its node and the head height are as they were and
    // the node, the plate's root and their parents stand since `at`, the head
    // point and everything the plate was placed from are too: the frame's
    // plate is the kept one's shown flags alone, not the head point's reading
    // and the whole check. Kept beside `m_plateStands`, which the flags need.
    struct PlateRest {
        std::uint64_t epoch = 0;  // 0: nothing kept
        std::uint64_t at = 0;
        std::uint64_t writes = 0;
        std::uint64_t settings = 0;
        const DynamicEntity* model = nullptr;
        std::uint64_t nodeIndex = 0;  // the node by creation index, never handed out twice
        std::uint32_t headHeight = 0;  // the float's bits
    } m_plateRest;
    enum class PlateRestVerdict { Unknown, Stands, FlagsMoved };
    // The one check of a standing plate; FlagsMoved: everything but the
    // shown flags stands, and those were read (a death check acts once).
    PlateRestVerdict PlateRestsStill(const BiologyHUDLogic& plate, const stage::SceneNode& root,
                                     const stage::SceneNode& node, std::int32_t state);
    void KeepPlateRest(const stage::SceneNode& node, std::int32_t state);
    // The shown flags' part of the whole check.
    bool PlateFlagsStand();
    // What the last whole plate pass read, where it may have to change
    // nothing more: while the head point, the plate and its root (by
    // creation index), the cameras, the UI camera's size, the game state and
    // the creature's shown flags are as they were, the root and its parents
    // stand since `at` and no plate changed since `plateWrites`, the rest of
    // the pass would only repeat what the plate holds, and it is skipped.
    // An NPC's or a drop item's plate also keeps whether its name shows.
    // Perspective plates (turned and scaled each frame), fight plates and a
    // companion's plate are always worked out.
    // What a resting plate reads comes first, beside `m_plateRest`.
    struct PlateStands {
        const BiologyHUDLogic* plate = nullptr;  // null: nothing kept
        std::uint64_t rootNode = 0;  // the root by creation index, never handed out twice
        const CNpc* npc = nullptr;     // this as an NPC, once cast
        float depth = 0.0f;
        bool hidden = false;
        bool showHUD = false;
        bool hasMaster = false;
        bool nameShown = false;        // an NPC's or a drop item's
        std::uint64_t at = 0;
        std::uint64_t plateWrites = 0;
        const stage::CameraView* main = nullptr;
        const stage::CameraView* ui = nullptr;
        stage::Vector3 head{0.0f, 0.0f, 0.0f};
        float uiSize = 0.0f;
        float showHeight = 0.0f;
        std::int32_t state = 0;
    } m_plateStands;
    // What the head point's last reading came from (the model, the count
    // before the read, the head height), for the check that keeps it.
    struct PlateHeadRead {
        const DynamicEntity* model = nullptr;  // null: not read by this class's reading
        std::uint64_t at = 0;
        float height = 0.0f;
    } m_plateHeadRead;
    // ---- end of the standing plate's one check ----
    // ---- end of what a standing creature's frame reads ----
    std::shared_ptr<BiologyHUDLogic> m_GodNameModule;
    std::shared_ptr<DynamicEntity> m_godEnt;
    std::shared_ptr<DynamicEntity> m_showTargetEnt;
    std::shared_ptr<DynamicEntity> m_taskEnt;
    std::shared_ptr<DynamicEntity> m_footshadowEnt;
    std::shared_ptr<DynamicEntity> m_dirEnt;
    std::string m_Name;
    float m_Fomat = 0.0f;
    float newFomat = 0.0f;
    // The head point's place in the UI's world as last converted, kept while
    // the point and the views of both cameras are as they were: a creature
    // standing still under a still camera converts nothing.
    struct PlateSpot {
        std::uint64_t mainView = 0;  // 0: no main camera
        std::uint64_t uiView = 0;    // 0: nothing kept
        stage::Vector3 head{0.0f, 0.0f, 0.0f};
        stage::Vector3 at{0.0f, 0.0f, 0.0f};
    } m_plateSpot;
    // The plate's last stored place and what it was worked out from: while
    // the head point, the fight clamp and the UI camera's size are the same
    // and the plate's root and its parents stand since, the place is too.
    struct PlatePlaced {
        const stage::SceneNode* root = nullptr;  // null: nothing kept
        stage::Vector3 head{0.0f, 0.0f, 0.0f};
        bool fight = false;
        float uiSize = 0.0f;
        float depth = 0.0f;
        std::uint64_t at = 0;
    } m_platePlaced;
    bool PlateStandsStill(const BiologyHUDLogic& plate, const stage::SceneNode& root, const stage::Vector3& head,
                          const stage::CameraView* main, const stage::CameraView* ui, std::int32_t state);
    void KeepPlateStands(const BiologyHUDLogic& plate, const stage::SceneNode& root, const stage::Vector3& head,
                         const stage::CameraView* main, const stage::CameraView* ui, std::int32_t state, float fDepth,
                         bool bHidden, bool bMaster, const CNpc* npc);
    // Whether an NPC's or a drop item's plate shows its name.
    bool PlateNameShown(const CNpc* npc) const;
    // ---- kept by the plate check and the action offers between frames ----
    // An action offer the model refused while it had neither a state
    // animator nor a clip player: every model kind then refuses an offer of
    // the same action (by its kind of play), so while the model, its object
    // (by creation index) and the count of components attached anywhere
    // stand, the offer is refused again without a scan of the components.
    struct RefusedOffer {
        const DynamicEntity* model = nullptr;  // null: nothing kept
        std::uint64_t node = 0;
        std::uint64_t attached = 0;
        const AnimationAction* action = nullptr;
        int type = -1;
    } m_refusedOffer;
    bool OfferRefusedAgain(const DynamicEntity& model, const ActionPtr& action) const;
    void KeepRefusedOffer(const DynamicEntity& model, const ActionPtr& action);
    // ---- end of the plate check's and the action offers' block ----
    // Components on the model's object: null once the model is gone.
    stage::ComponentRef<stage::ScriptMachine> m_StateFSM;
    stage::ComponentRef<stage::ScriptMachine> m_AnimatorFSM;
    stage::ComponentRef<stage::AnimatorSync> m_pAnimatorFSMSync;
    std::array<std::array<std::shared_ptr<ObjectState>, kSparesPerKind>, StateID_Max> m_spareStates;
    std::int64_t m_frameCount = -1;
    std::set<StateID> m_commands;
    std::int32_t m_iPushCommandsCountInSameFrame = 0;
    std::int64_t m_iCheckFrameCount = -1;
    std::set<StateID> m_comandsInOnFrame;
    bool m_bCheckCommand = false;
    StateID m_tempState = StateID_Null;
    // The current grid path; empty for none.
    SearchPath movePaths;
    eFindResult findStyle = eFR_Curve;
    eControlMode controlMode = eCM_mouse;
    stage::Vector2 aimPoint{0.0f, 0.0f};
    std::int32_t m_discreteDir = -1;
    GraphNode* navigateNode = nullptr;
    std::list<stage::Vector3> m_lstSendPoints;
    eMoveStateType move_state = eMST_None;
    float fSpeedRate = 1.0f;
    float m_fMovePointX = 0.0f;
    float m_fMovePointZ = 0.0f;
    stage::Rotation rotateTo = stage::Rotation::Identity();
    float m_fRotAngleSpeed = 0.0f;
    bool m_bNeedMove = false;
    stage::Vector3 m_vPushDir{0.0f, 0.0f, 0.0f};
    std::vector<Ptr> m_Targets;
    // One entry per target, in the same order; may be missing.
    std::shared_ptr<FormularDataList> m_Targets_FormularData = std::make_shared<FormularDataList>();
    SkillCastInfo m_SkillCastInfo;
    bool bInArena = false;
    emArenaStatus m_emArnStatus = emArnST_Max;
    StrikeType StrikeTypes = eStrikeType_Normal;
    std::string m_strBeAttackedAction;
    bool m_bHoldWeapon = false;
    std::map<std::int32_t, stage::SceneNode*> m_AimBones;
    std::set<std::uint32_t> m_setBindEffect;
    std::set<std::uint32_t> m_setCopyBindEffect;
    std::map<std::uint32_t, std::uint32_t> m_dicAurasEffectID;
    std::map<std::uint32_t, std::shared_ptr<CCreatureBuffInfo>> m_dicBuff;
    bool bNeedRM1 = false;
    bool bNeedRM2 = false;
    bool bNeedRM3 = false;
    bool bNeedRM4 = false;
    ShaderType replaceSt = ST_MAX;
    ShaderType origSt = ST_MAX;
    std::uint32_t nPhotoId = 0xFFFFFFFFu;
    ActionPtr m_pRepeat_Anim;
    std::int32_t m_nRepeat_PlayCnt = 0;
    std::int32_t m_nRepeat_EffectID = -1;
    stage::ComponentRef<stage::PhysicsBody> m_pEntRigidbody;
    float fInteractiveRadius = 1.0f;
    float m_disAppearPassTime = 0.0f;
    float fDisAppearTime = 0.5f;
    float m_fDisSlowMotionTime = 0.0f;
    float m_fCachePassTime = 0.0f;
    float m_fDieCacheStartTime = 0.0f;
    float s_fAutoIdleIntervalMin = 5.0f;
    float s_fAutoIdleIntervalMax = 10.0f;

protected:
    // The model that moves: the mount, else the own model.
    DynamicEntity* MovingModel() const;
    // Deletes a model through the entity manager and forgets it.
    static void DeleteModel(std::shared_ptr<DynamicEntity>& model);
    void PushAndProcess(StateID state);
    // The keyboard's grid walk toward (x, z) on the short route budget; the
    // move starts when a way was found or the model walks the mesh.
    void KeyboardGridMove(DynamicEntity& model, float x, float z, std::int32_t nDir);
    // The companion's plate: over the companion model's head on the main
    // camera's screen, from the screen's centre.
    void UpdateCompanionPlate();

    // ---- the frame's rare steps, kept out of line (see Update)
private:
    // A dead creature seen by its frame: the plate hidden and, once, the die command.
    [[gnu::noinline, gnu::cold]] void SeeDeath();
    // Disappearing, then hidden until it is removed; true while hidden (the
    // frame ends there).
    [[gnu::noinline, gnu::cold]] bool UpdateLeaving(float fDeltaTime);
};
