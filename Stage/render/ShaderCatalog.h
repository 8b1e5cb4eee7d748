#pragma once
// Shaders by name: each with its render queue (2000, the opaque geometry
// queue, unless the content says otherwise) and the default values of its
// properties. Find of an unknown name gives none and logs a warning, as the
// game's shader lookups expect.

#include "Stage/core/Asset.h"
#include "Stage/render/PropertyBag.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class ShaderInfo : public Asset {
public:
    static constexpr int kDefaultQueue = 2000;
    explicit ShaderInfo(std::string name, int queue = kDefaultQueue) : Asset(std::move(name)), renderQueue(queue) {}

    int renderQueue;
    PropertyBag defaults;
};

class ShaderCatalog {
public:
    static ShaderCatalog& GetInstance() {
        static ShaderCatalog instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = ShaderCatalog(); }

    // The first shader of a name stays; a later one is ignored (logged).
    void Add(std::shared_ptr<const ShaderInfo> shader);
    std::shared_ptr<const ShaderInfo> Find(std::string_view name) const;
    // The same without the warning.
    const ShaderInfo* Peek(std::string_view name) const;
    // The shader's queue; kDefaultQueue for an unknown one.
    int QueueOf(std::string_view name) const;
    std::size_t Count() const { return shaders_.size(); }

private:
    std::map<std::string, std::shared_ptr<const ShaderInfo>, std::less<>> shaders_;
};

}  // namespace stage
