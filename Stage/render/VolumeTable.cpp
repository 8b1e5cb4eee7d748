/*
 * Keeps a block of byte colours in one flat array whose size is settled in the constructor.
 * Colours convert to bytes on writing and back on reading, so a value read may differ slightly
 * from the one written.
 */
#include "Stage/render/VolumeTable.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace stage {

namespace {
bool ValidSide(int n) { return n >= 1 && n <= VolumeTable::kMaxSide; }
}  // namespace

VolumeTable::VolumeTable(int width, int height, int depth, bool mipMaps, std::string name)
    : Texture(std::move(name), width, height), depth_(depth), mipMaps_(mipMaps) {
    if (!ValidSide(width) || !ValidSide(height) || !ValidSide(depth)) {
        // Uses Name() because the name parameter has already been moved into the base.
        spdlog::error("VolumeTable {}: size {} x {} x {} refused; 1 x 1 x 1 instead", Name(), width, height, depth);
        SetSize(1, 1);
        depth_ = 1;
    }
    SetWrap(TextureWrap::Clamp);
    // Sized from the stored sides, not the parameters, which may just have been refused.
    cells_.assign(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * static_cast<std::size_t>(depth_),
                  Colour32{0, 0, 0, 0});
}

Colour VolumeTable::GetPixel(int x, int y, int z) const {
    x = std::clamp(x, 0, Width() - 1);
    y = std::clamp(y, 0, Height() - 1);
    z = std::clamp(z, 0, depth_ - 1);
    // In a 4 x 4 x 4 table, (1, 2, 3) gives (3 * 4 + 2) * 4 + 1 = 57.
    const auto index = (static_cast<std::size_t>(z) * static_cast<std::size_t>(Height()) + static_cast<std::size_t>(y)) *
                           static_cast<std::size_t>(Width()) +
                       static_cast<std::size_t>(x);
    return cells_[index].ToColour();
}

std::vector<Colour> VolumeTable::GetPixels() const {
    std::vector<Colour> out;
    out.reserve(cells_.size());
    for (const auto& c : cells_) out.push_back(c.ToColour());
    return out;
}

bool VolumeTable::SetPixels(std::span<const Colour> colours) {
    if (colours.size() != cells_.size()) {
        spdlog::error("VolumeTable {}: SetPixels of {} colours for {} cells", Name(), colours.size(), cells_.size());
        return false;
    }
    for (std::size_t i = 0; i < colours.size(); ++i) cells_[i] = colours[i].ToColour32();
    return true;
}

}  // namespace stage
