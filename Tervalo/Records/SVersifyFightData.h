#pragma once
// The fight log of a fight the client simulated, which the server verifies.
// The full form (requests 202 and 207) carries the nine fighter places of each
// side and every detail of vFightDetail; the compact form (request 235) carries
// the fighter and detail lists, each after a count of the entries that follow
// it: at most 9 fighters a side and 120 details.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Utilites/Streams/NativeCursor.h"

class SVersifyFightData {
public:
    static constexpr int kSideCount = 9;
    static constexpr int kMaxCompactDetails = 120;
    // Bytes of the full form before its details: key, win flag, 18 fighters.
    static constexpr int kFullHeadSize = 8 + 1 + 2 * kSideCount * SVersifyFightCharData::kSize;

    // Both sides' nine places hold blank fighters; the lists are empty.
    SVersifyFightData();

    // Full form: the 18 fighter places (an empty place as a blank fighter),
    // then every detail (an empty one as a blank detail); without a detail
    // array it logs "vFightDetail is null" and ends after the fighters.
    bool Write(NativeCursor& ptr) const;
    // Compact form.
    bool WriteEx(NativeCursor& ptr) const;
    // The two forms read back (tests and tools): the full form with the
    // number of details that follow the fighters.
    bool Init(NativeCursor& ptr, std::size_t detailCount);
    bool InitEx(NativeCursor& ptr);

    // The win flag cleared and the details dropped. Full: key 0, the fighter
    // lists emptied and the can-fight flag cleared. Otherwise each listed
    // fighter is reset for a replay: skill index 0, cool-down and running
    // fight time back to the initial cool-down, HP back to the begin HP.
    void Clear(bool full);
    // The full form of another log: Clear(true), then (for a log and a
    // length above 0) key and win, the first nine fighters of each of its
    // lists copied into the places, and a detail array of `length` places
    // whose first ones are copies of its details.
    void SetData(const std::shared_ptr<SVersifyFightData>& other, int32_t length);
    // Clear(true), then key, win and can-fight and the other's fighters and
    // details appended to the lists (the same objects).
    void SetDataEx(const std::shared_ptr<SVersifyFightData>& other);

    int64_t lKey = 0;
    bool bWin = false;
    std::array<std::shared_ptr<SVersifyFightCharData>, kSideCount> vHeros{};
    std::array<std::shared_ptr<SVersifyFightCharData>, kSideCount> vMonsters{};
    std::optional<std::vector<std::shared_ptr<SVersifyFightDetail>>> vFightDetail;
    std::vector<std::shared_ptr<SVersifyFightCharData>> lstHero;
    std::vector<std::shared_ptr<SVersifyFightCharData>> lstMonster;
    std::vector<std::shared_ptr<SVersifyFightDetail>> lstFightDetail;
    bool bCanFight = false;
};
