#pragma once
// The near-camera transparency: the entities of layers 8 and 13 within a
// radius of the main camera are drawn transparent while they stay near it,
// and those that left get their diffuse material back. The state machine
// runs it before each frame's update.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Utilites/Core/InstanceHolder.h"

class NearCameraTransparency : public InstanceHolder<NearCameraTransparency> {
public:
    // Layers 8 and 13 within this radius.
    static constexpr std::uint32_t kTransparentMask = 0x2100;
    static constexpr float kTransparentRadius = 3.1415927f;

    // Nothing (false) unless transparency is on and the main role exists;
    // else the entities near the camera are drawn transparent, and those
    // that left get their diffuse material back.
    bool ProcessTransparentObjs();
    // Entities now drawn transparent.
    std::size_t TransparentCount() const { return m_lstTransparencyEntity.size(); }

private:
    // An entity by its manager handle: it may be gone by the next frame.
    struct EntityKey {
        std::uint32_t handle = 0;
        bool bStatic = false;
        bool operator==(const EntityKey&) const = default;
    };
    std::vector<EntityKey> m_lstTransparencyEntity;
    std::vector<EntityKey> m_lstCurFrameTransObjs;
};
