#pragma once
// A whole fight as the fight simulator and the golden fight tests describe
// it in JSON: the grid, the frame length, the limits, the coefficient row
// (none: the formula texts' path), the formula texts, the cards of each
// deck or a seed for the engine's own decks, and the fighters with their
// point, interval, life, attribute layers and skill slots.

#include "Fight/CFightSkill.h"
#include "Fight/FightFlags.h"
#include "Fight/FormulaCards.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Streams/ReadResult.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fightharness {

struct FighterDescription {
    std::uint64_t id = 0;
    eCampFlag camp = eCamp_Red;
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::optional<std::int32_t> pos;  // none: the formation key
    float interval = 1.0f;
    std::int64_t life = 0;
    // Attribute number -> its six layers (base, item, status, skill, other, auras).
    std::map<int, std::array<std::int32_t, 6>> attributes;
    std::vector<CFightSkill> skills;
};

struct FightDescription {
    std::int32_t rows = 3;
    std::int32_t columns = 3;
    float frame = 0.1f;
    std::int32_t maxFrames = 100000;
    float countdown = 0.0f;
    std::vector<float> mods;  // empty: the formula texts' path
    stage::OrderedMap<std::int32_t, std::string> formulas;
    std::map<eFormulaDeck, std::vector<std::int32_t>> cards;  // empty: the engine's decks from `seed`
    std::uint32_t seed = 0;
    std::vector<FighterDescription> fighters;
};

// The decks by the names descriptions and the fixtures' rows give them.
const std::map<std::string, eFormulaDeck>& DeckNames();

// Refuses text that is no JSON (CutShort or BadValue at the parser's
// byte), a field it does not know (UnknownPart), a value it cannot use
// and a fighter outside the grid (BadValue); the field is its JSON path.
ReadResult ReadFightDescription(std::string_view text, FightDescription& out);

}  // namespace fightharness
