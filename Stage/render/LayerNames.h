#pragma once
// The names of the 32 layers, from the content's layer settings (a JSON
// document "format": "stage.layers/1" with "layers": {"8": "Static", ...});
// until one is loaded, the engine's built-in names (0 Default,
// 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class LayerNames {
public:
    static constexpr const char* kFormat = "stage.layers/1";

    LayerNames();
    static LayerNames& GetInstance() {
        static LayerNames instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = LayerNames(); }

    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed layer or one outside 0..31.
    std::string LayerToName(int layer) const;
    // The mask of the named layers; unknown names add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    void SetName(int layer, std::string name);

    // Replaces the table with the document's names; false (logged, the table
    // unchanged) for a document that is not a layer table.
    bool Load(const std::vector<std::uint8_t>& bytes, const std::string& where);

private:
    std::array<std::string, 32> names_;
};

}  // namespace stage
