#pragma once
// What the game rules ask of the player's main role. The role lives in the
// game layer above; it installs its answer at start-up
// (CommonXML::SetMainRoleQuery), and until then there is no main role.

#include <cstdint>
#include <optional>

class IMainRoleQuery {
public:
    virtual ~IMainRoleQuery() = default;

    // False while the game holds no main role.
    virtual bool HasMainRole() const = 0;
    // The level of the role's main hero; none while it has no main hero.
    virtual std::optional<int32_t> GetMainHeroLevel() const = 0;
    // The server-controlled switch of the adventure feature.
    virtual bool IsOpenAdventure() const = 0;
};
