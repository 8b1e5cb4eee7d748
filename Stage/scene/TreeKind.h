#pragma once
// The kinds of component the world keeps in tree order as they come and go
// (World::KindMembers): the per-frame passes and lookups over one kind cost
// what its members cost, not what the tree holds. A class names its kinds
// by overriding NodeComponent::TreeKinds.

#include <cstddef>
#include <cstdint>

namespace stage {

enum class TreeKind : std::uint8_t {
    StateAnimator,
    ClipPlayer,
    SequencePlayer,
    Camera,
    UiCollider,
    Widget,
    ClipPanel,
    SoundVoice,
    MixBus,
    PathFollower,
    ValueTweener,
};
inline constexpr std::size_t kTreeKindCount = 11;

// One bit a kind.
using TreeKindMask = std::uint16_t;

constexpr TreeKindMask TreeKindBit(TreeKind kind) {
    return static_cast<TreeKindMask>(1u << static_cast<unsigned>(kind));
}

}  // namespace stage
