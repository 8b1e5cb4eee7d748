#pragma once
// A text or binary asset: the bytes of one bundle entry or raw file.

#include "Stage/core/Asset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    // The bytes as text, without a leading UTF-8 byte-order mark.
    std::string Text() const;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace stage
