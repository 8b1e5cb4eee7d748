#pragma once
// The states a creature takes when a fight touches it: the hit reaction,
// the dodge along a short grid path (optionally hidden), death, and being
// knocked down and rising again.

#include <cstdint>
#include <memory>
#include <optional>

#include "HaldenEngine/Scene/SearchNode.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/StateAction.h"

class AnimationAction;
class CSkillInfoPair;

class StrikeState : public ObjectState {
public:
    explicit StrikeState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Strike; }
    void StartCommand(float fTime, StateID from) override;
    bool PermitCommand(float fTime, StateID to) override;
    bool PermitState(float fTime, StateID to) override;
    bool Renew(const std::shared_ptr<CBiology>& creature) override;
    bool Reusable() const override { return true; }

    // The exit, due when the reaction clip has played once.
    void RegisterEvent(float fTime);
    void _TimeEvent_ExitState(float fTime, float fDeltaTime);

    std::shared_ptr<AnimationAction> stand;
    std::shared_ptr<AnimationAction> holdstand;
    std::shared_ptr<AnimationAction> hold2strike;
    StateID fromCommandId = StateID_Null;

private:
    // The stand, the armed stand and the reaction clip played once.
    static creature_states::ActionSpec StandSpec();
    static creature_states::ActionSpec HoldStandSpec();
    static creature_states::ActionSpec ReactionSpec();
    // The creature's status animation; 0 for none.
    std::int32_t StatusAnim() const;
    // While locked the stand clip keeps playing.
    void KeepStandClip();
};

class DodgeState : public ObjectState {
public:
    explicit DodgeState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Dodge; }
    void StartCommand(float fTime, StateID from) override;
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitCommand(float fTime, StateID to) override;
    bool PermitState(float fTime, StateID to) override;
    void Destroy() override;

    void _TimeEvent_HitTarget(float fTime, float fDeltaTime);
    void _TimeEvent_PlayEffect(float /*fTime*/, float /*fDeltaTime*/) {}
    // Ends the dodge: aims at BattleIng.
    void StopImp();
    // Shows the creature again and puts it back on its end cell when it
    // stands in a blocked one; every way out runs it.
    void ClearState();

    std::shared_ptr<const CSkillInfoPair> m_newskillinfo;
    float totaltimer = 0.0f;
    float perTiletimer = 0.0f;
    float curTiletimer = 0.0f;
    float fTimeTotal = 1.0f;
    float fTimePerTile = 1.0f;
    std::int32_t step = 0;
    std::optional<SearchNode> endGrid;
    stage::Rotation dq = stage::Rotation::Identity();
    stage::Vector2 vDir{1.0f, 1.0f};
    float speed = 0.0f;
    std::shared_ptr<AnimationAction> dodgeAnim;
    std::shared_ptr<AnimationAction> dodgeAnim2hold;
    bool bHideMode = false;

private:
    // Reads the cast's skill rows and schedules the hits; false when the
    // dodge has nothing to play.
    bool ScheduleHits(float fTime);
    void PutOnEndCell();
    // Advances along the path by the steps the tile timer covers.
    void AdvanceSteps();
    // The creature's restore of its fight pushes BattleIng; an accepted
    // command must not be replaced by it.
    void ClearStateKeepingCommand();

    // The cast's skill rows were read and the hits scheduled.
    bool m_bStarted = false;
    // The dodge walks a path of two nodes or more.
    bool m_bWalking = false;
};

class DieState : public ObjectState {
public:
    explicit DieState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Die; }
    void StartState(float fTime, StateID from) override;
    void StartCommand(float fTime, StateID from) override;
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitCommand(float fTime, StateID to) override;
    bool PermitState(float fTime, StateID to) override;
    void Destroy() override;

    float fDieTime = 0.0f;
    bool m_Restore = false;
    std::shared_ptr<AnimationAction> toDie;
    std::shared_ptr<AnimationAction> toUp;

private:
    void Revive();
};

class DownState : public ObjectState {
public:
    explicit DownState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Down; }
    void StartState(float fTime, StateID from) override;
    void StartCommand(float fTime, StateID from) override;
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitCommand(float fTime, StateID to) override;
    bool PermitState(float fTime, StateID to) override;
    void Destroy() override;

    // The rise, due when the down clip has played.
    void RegisetrEvent(float fTime, float fLength);
    void TimeEvent_ExitState(float fTime, float fDeltaTime);

    float fDieTime = 0.0f;
    bool m_Restore = false;
    std::shared_ptr<AnimationAction> toDown;
    std::shared_ptr<AnimationAction> toUp;

private:
    // The down clip's length from now: the rise event and the time the
    // body stays.
    void ScheduleRise(float fTime);
    void Restore();
};
