#pragma once
// The game's answers to a play script's game steps: the state of GameMain,
// the screens of the logic hub (and the main town HUD's switch to one), the main role of the player manager, its
// walk through the finger manager's move command (the one the game's own
// scripts call), a tap on a creature as the pointer's pick and the tap
// action take it, and the main role's own save. The game's singletons are
// only looked at once the game has registered them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SceneScripts/Play/PlayHost.h"

class CBiology;
class GameMain;
class GameLogicManager;

class GamePlayHost : public PlayHost {
public:
    // How the run names the game states (as --until-state does), and whether
    // the main role stands in the loaded scene of its map.
    struct States {
        std::function<std::optional<std::int32_t>(std::string_view)> find;
        std::function<std::string(std::int32_t)> name;
        std::function<bool()> inWorld;
    };

    // How far from a navigation mesh a walk's point may lie.
    static constexpr float kGroundReach = 0.5f;

    explicit GamePlayHost(States states) : states_(std::move(states)) {}

    bool InState(std::string_view name) override;
    std::string StateName() override;
    bool ScreenOpen(std::string_view name) override;
    std::string OpenScreens() override;
    std::optional<stage::Vector3> RolePosition() override;
    std::optional<stage::Vector3> MoveRole(float x, float z) override;
    bool RoleWalking() override;
    std::optional<std::string> OffGround(float x, float z) override;
    std::optional<Touchable> FindTouchable(std::string_view name) override;
    std::vector<std::string> TouchableNames() override;
    bool Touch(std::string_view name, std::string& why) override;
    bool OpenScreen(std::string_view name, std::string& why) override;
    bool ContinueStory(std::string& why) override;
    SaveOutcome Save(std::string& why) override;

    // The screen names a script may give: the enumerator without "eUI_"
    // ("Login") or with it, in any case.
    static bool IsScreenName(std::string_view name);

private:
    static const GameMain* Game();
    static GameLogicManager* Hub();
    static std::shared_ptr<CBiology> Creature(std::string_view name);

    States states_;
};
