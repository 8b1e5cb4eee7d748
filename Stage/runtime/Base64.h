#pragma once
// Base64 as the client writes and reads it: the standard
// alphabet with "=" padding (RFC 4648), no line breaks when writing; when
// reading, spaces, tabs, carriage returns and line feeds are skipped and
// anything else outside the alphabet, a wrong length or misplaced padding
// refuses the whole text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

std::string ToBase64(std::span<const std::uint8_t> bytes);

// The decoded bytes, or nothing when the text is not valid Base64.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

}  // namespace stage
