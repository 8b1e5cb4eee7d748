#pragma once
// Named entries held in memory, as a bundle would hand them to the
// node-tree document loader: nested documents and the entries settings name.
//
//   stage::MemoryEntries e;
//   e.Put("clips_wolf", R"({"format": "stage.clips/1", "clips": []})");
//   auto t = stage::NodeDocumentLoader(&e).Load(bytes, "wolf");

#include "Stage/assets/TemplateSource.h"

#include <map>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class MemoryEntries : public TemplateSource {
public:
    void Put(std::string name, std::string_view text) { entries_[std::move(name)].assign(text.begin(), text.end()); }
    void Put(std::string name, std::vector<std::uint8_t> bytes) { entries_[std::move(name)] = std::move(bytes); }

    std::optional<std::vector<std::uint8_t>> ReadDocument(std::string_view name) const override {
        auto it = entries_.find(name);
        if (it == entries_.end()) return std::nullopt;
        return it->second;
    }
    std::string Describe() const override { return "memory entries"; }

private:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> entries_;
};

}  // namespace stage
