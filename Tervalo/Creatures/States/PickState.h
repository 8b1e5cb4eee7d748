#pragma once
// Pick: the creature picks up an item on the ground, collects from a
// collection point or asks a creature for its pick, walking up to it first
// when it stands too far.
//
// m_bPicking marks a pick in progress (while it is set the pick sound keeps
// playing and leaving the state ends the pick); the game never sets it.

#include <cstdint>
#include <optional>

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class PickState : public ObjectState {
public:
    // Within this distance (world units) of its target a creature picks at once.
    static constexpr float kPickReach = 2.0f;
    // The item id and count a ground item is picked up with.
    static constexpr std::int32_t kGroundItemId = 65535;
    static constexpr std::int32_t kGroundItemCount = 1;

    explicit PickState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Pick; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float fTime, StateID ToId) override;
    void Destroy() override;
    void _StopPick(StateID ToId);

    // A ground item's pick-up as handed to the drop index: which item, whose,
    // whether it was walked to, and the item id and count it is taken with.
    struct PickUp {
        std::uint64_t uid = 0;
        std::uint64_t owner = 0;
        bool walk = false;
        std::int32_t item = 0;
        std::int32_t count = 0;
        bool operator==(const PickUp&) const = default;
    };
    // The pick-up this pick handed on; none for a collection, a creature's
    // dialog or a walk up to the target.
    std::optional<PickUp> m_pickUp;

    std::uint32_t soundHandle = 0xFFFFFFFFu;
    bool m_bPicking = false;
    std::shared_ptr<AnimationAction> pickAction;

private:
    bool Leave(StateID ToId);
};
