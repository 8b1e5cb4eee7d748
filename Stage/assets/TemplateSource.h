#pragma once
// Where a node-tree document finds the documents it nests by name: the same
// bundle, or the same folder in raw mode.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    virtual std::optional<std::vector<std::uint8_t>> ReadDocument(std::string_view name) const = 0;
    virtual std::string Describe() const = 0;
};

}  // namespace stage
