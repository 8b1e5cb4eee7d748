#pragma once
// The names by which --until-state names a game state: the enumerator
// without its "e", in any case ("login", "Login" and "eLogin" are eLogin).

#include <optional>
#include <string>
#include <string_view>

#include "Tervalo/GameFlow/GameMain.h"

class GameStateNames {
public:
    static std::optional<GameMain::eGameState> Find(std::string_view name);
    // The enumerator's own name ("eLogin"); "state N" outside the range.
    static std::string Name(int state);
    // Every accepted name, lower case, comma-separated, in state order.
    static std::string List();
};
