#pragma once
// The states that move a creature: walking the grid path its move request
// prepared (or letting its navigation agent walk), one step of its route,
// and following its target.

#include <cstdint>
#include <memory>
#include <optional>

#include "HaldenEngine/Scene/SearchNode.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/StopFindPathFunction.h"

class AnimationAction;

class MoveState : public ObjectState {
public:
    static constexpr float fAutoUpRideMinTime = 5.0f;

    explicit MoveState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Move; }
    void StartCommand(float fTime, StateID from) override;
    // Runs on the engine clock: time = engine time, delta = min(frame delta, 0.1 s).
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitCommand(float fTime, StateID to) override;
    bool PermitState(float fTime, StateID to) override;
    bool Renew(const std::shared_ptr<CBiology>& creature) override;
    bool Reusable() const override { return true; }

    // Ends the move: the agent stopped, the path cleared, the stop reported
    // and the creature's stop callback run once.
    void StopMove(float fTime);

    // The one-shot callback run when that creature's move stops; id 0 or a
    // null callback is ignored, an existing entry replaced.
    static void SetStopFindPathFun(std::uint64_t uId, StopFindPathFunction fun);
    static void ClearFindPathFun();
    static void ClearFindPathFunByID(std::uint64_t uId);

    bool bMoving = false;
    float OrigSpeed = 5.0f;
    float m_fMovedTimer = 0.0f;
    float perTiletimer = 0.0f;
    float m_fCurTimePerTile = 0.0f;
    float m_fEndToTargetTime = 1.0f;
    float m_fTimePerTile = 1.0f;
    std::shared_ptr<AnimationAction> holdMove;
    std::shared_ptr<AnimationAction> freeMove;
    std::int32_t step = 0;
    // Copies of the first and last node: the creature's path is consumed
    // and cleared while the move runs.
    std::optional<SearchNode> startGrid;
    std::optional<SearchNode> endGrid;
    stage::Rotation dq = stage::Rotation::Identity();
    stage::Rotation sq = stage::Rotation::Identity();
    stage::Vector2 m_vDir{1.0f, 1.0f};
    stage::Vector2 vparent{0.0f, 0.0f};
    StateID m_FromCommandId = StateID_Null;
    float speed = 0.0f;
    float anglespeed = 0.0f;
    float angleacc = 0.0f;
    bool bSync = false;
    float m_fCheckStateTime = 0.0f;

private:
    // The run with the weapon drawn, and without.
    static creature_states::ActionSpec ArmedRunSpec();
    static creature_states::ActionSpec FreeRunSpec();
    // Walks the agent; true when the pass is over.
    bool CheckAgentMove(float fTime, float fDeltaTime);
    // Walks the grid path; true when the move stopped.
    bool CheckGridMove(float fTime, float fDeltaTime);
    // A move that started and ends at different nodes reports its stop.
    bool StartDiffersFromEnd() const { return m_bStartDiffersFromEnd; }
    // Puts a creature found in a blocked cell on its end cell; true when it did.
    bool CorrectBlockedPosition();
    // The gates' common clean-up on leaving for another state.
    void LeaveCleanUp(StateID to);
    bool AgentWalks() const;

    bool m_bStartDiffersFromEnd = false;
};

// Takes one step of the creature's route, or turns to the soul it targets.
class NavigateState : public ObjectState {
public:
    explicit NavigateState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Navigate; }
    void StartCommand(float fTime, StateID from) override;
    void CheckState(float fTime, float fDeltaTime) override;
};

// Keeps the creature following its target.
class FollowState : public ObjectState {
public:
    explicit FollowState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Follow; }
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitCommand(float fTime, StateID to) override;

    std::shared_ptr<AnimationAction> tostand;
    bool bSync = false;
};
