#pragma once
// Named shader properties: floats, ints, colours, vectors, matrices and
// textures with their scale and offset. Materials keep their values in one;
// a catalogue shader keeps its defaults in one.

#include "Stage/math/Colour.h"
#include "Stage/math/Matrix4.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

// A texture property: the texture when one is known, else only its name
// (for instance a UI atlas texture named by a document).
struct TextureSlot {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset{0.0f, 0.0f};
};

class PropertyBag {
public:
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    Map<float> floats;
    Map<int> ints;
    Map<Colour> colours;
    Map<Vector4> vectors;
    Map<Matrix4> matrices;
    Map<TextureSlot> textures;

    // A property of that name, of any kind.
    bool Has(std::string_view name) const {
        return Contains(floats, name) || Contains(ints, name) || Contains(colours, name) || Contains(vectors, name) ||
               Contains(matrices, name) || Contains(textures, name);
    }

    template <class T>
    static const T* Find(const Map<T>& map, std::string_view name) {
        auto it = map.find(name);
        return it == map.end() ? nullptr : &it->second;
    }
    template <class T>
    static void Set(Map<T>& map, std::string_view name, T value) {
        auto it = map.find(name);
        if (it == map.end()) map.emplace(std::string(name), std::move(value));
        else it->second = std::move(value);
    }

private:
    template <class T>
    static bool Contains(const Map<T>& map, std::string_view name) {
        return map.find(name) != map.end();
    }
};

}  // namespace stage
