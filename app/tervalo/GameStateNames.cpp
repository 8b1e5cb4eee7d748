/*
 * Translates between game states and their names through one table indexed by the state's value,
 * which Find, Name and List all read.
 */
#include "app/tervalo/GameStateNames.h"

#include <array>
#include <cctype>

namespace {

// The position is the state's value, so the order must follow the enumeration. A missing string
// would leave a null pointer at the end, which the string_view conversions cannot take.
constexpr std::array<const char*, GameMain::eGameStateMax> kNames = {
    "eLoadGameFirstData", "eLogin", "eSelect", "eCreate", "eLoading",       "eGame",
    "eArena",             "eProbe", "eFight",  "eEditor", "eTreasureHouse", "ePetProbe"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<GameMain::eGameState> GameStateNames::Find(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string_view full(kNames[i]);
        // Tries "eLogin" first, then "Login" without its first letter.
        if (SameLetters(name, full) || SameLetters(name, full.substr(1))) {
            return static_cast<GameMain::eGameState>(i);
        }
    }
    return std::nullopt;
}

std::string GameStateNames::Name(int state) {
    // Checked before the cast to an unsigned index; -1 gives "state -1".
    if (state < 0 || state >= static_cast<int>(kNames.size())) return "state " + std::to_string(state);
    return kNames[static_cast<std::size_t>(state)];
}

std::string GameStateNames::List() {
    std::string out;
    for (const char* name : kNames) {
        if (!out.empty()) out += ", ";
        out += Lower(std::string_view(name).substr(1));
    }
    return out;
}
