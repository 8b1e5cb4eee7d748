#pragma once
// What a play script's game steps ask of the game: its state, its open
// screens, the main role's place and its move command, the player's tap on
// a creature or scene object, and the save. The game's answers are
// GamePlayHost; every answer here is a question a player could see
// answered on the screen, or an input a player could give.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/math/Vectors.h"

class PlayHost {
public:
    virtual ~PlayHost() = default;

    // The game is in the state of this name (or the main role stands in the
    // world, for "enter-world").
    virtual bool InState(std::string_view name) = 0;
    // The state as a report names it ("eLogin"), "none" before the game runs.
    virtual std::string StateName() = 0;
    // A screen of the logic hub of this name is open.
    virtual bool ScreenOpen(std::string_view name) = 0;
    // The open screens, comma-separated, "none" for none.
    virtual std::string OpenScreens() = 0;

    // The main role's position while it stands in the world.
    virtual std::optional<stage::Vector3> RolePosition() = 0;
    // Sends the main role toward (x, z) with the game's own move command;
    // the point it walks to (the centre of the point's block), or none when
    // it cannot walk now.
    virtual std::optional<stage::Vector3> MoveRole(float x, float z) = 0;
    // The main role is in a walking state.
    virtual bool RoleWalking() = 0;
    // Why (x, z) is off the scene's walkable ground, where a walk cannot end;
    // nothing when it is on it (or the host cannot tell).
    virtual std::optional<std::string> OffGround(float /*x*/, float /*z*/) { return std::nullopt; }

    // Where the named creature or scene object stands, and how near the main
    // role must come to touch it; none while there is none of that name.
    struct Touchable {
        stage::Vector3 position;
        float reach = 0.0f;
    };
    virtual std::optional<Touchable> FindTouchable(std::string_view name) = 0;
    // The names of the creatures a touch may name now, for a report of a
    // name that is not there.
    virtual std::vector<std::string> TouchableNames() { return {}; }
    // Taps it as a player does; false (with `why`) when the tap is refused.
    virtual bool Touch(std::string_view name, std::string& why) = 0;

    // The main town HUD opens the screen of this name as a building's button
    // does; false (with `why`) while it cannot, the HUD not shown, say.
    virtual bool OpenScreen(std::string_view name, std::string& why) = 0;

    // The player's click on the story clip's dialogue while the clip waits
    // for it; false (with `why`) while no clip waits.
    virtual bool ContinueStory(std::string& why) {
        why = "no story clip waits for the player";
        return false;
    }

    // The game's own save now: Saved, NotYet (no main role or no player data
    // yet), or Failed with `why`.
    enum class SaveOutcome { Saved, NotYet, Failed };
    virtual SaveOutcome Save(std::string& why) = 0;
};
