#pragma once
// The engine's baked light-map table: an ordered array of entries (a colour
// map, an optional direction map and an optional shadow mask each) and one
// mode for all of them. The game always replaces the array whole; renderers
// and terrains pick an entry by index and a scale-offset of their own.
// Recording: nothing is lit.

#include <cstddef>
#include <memory>
#include <vector>

namespace stage {

class Texture;

// The engine's numbering.
enum class LightMapMode { NonDirectional = 0, CombinedDirectional = 1 };

struct LightMapEntry {
    std::shared_ptr<Texture> colour;
    std::shared_ptr<Texture> direction;
    std::shared_ptr<Texture> shadowMask;
};

class LightMapTable {
public:
    static LightMapTable& GetInstance() {
        static LightMapTable instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = LightMapTable(); }

    const std::vector<LightMapEntry>& Entries() const { return entries_; }
    void SetEntries(std::vector<LightMapEntry> entries) {
        entries_ = std::move(entries);
        ++replacements_;
    }
    LightMapMode Mode() const { return mode_; }
    void SetMode(LightMapMode m) { mode_ = m; }
    // How often the array was replaced (tests see whether a change happened).
    std::size_t Replacements() const { return replacements_; }

private:
    std::vector<LightMapEntry> entries_;
    LightMapMode mode_ = LightMapMode::NonDirectional;
    std::size_t replacements_ = 0;
};

}  // namespace stage
