/*
 * Keeps shaders in a map under their names: Add fills it, Find shares ownership and warns on a
 * miss, and Peek, which QueueOf relies on, looks without logging.
 */
#include "Stage/render/ShaderCatalog.h"

#include <spdlog/spdlog.h>

namespace stage {

void ShaderCatalog::Add(std::shared_ptr<const ShaderInfo> shader) {
    if (!shader) return;
    if (shaders_.find(shader->Name()) != shaders_.end()) {
        spdlog::info("ShaderCatalog: shader {} already known; the first one stays", shader->Name());
        return;
    }
    shaders_.emplace(shader->Name(), std::move(shader));
}

std::shared_ptr<const ShaderInfo> ShaderCatalog::Find(std::string_view name) const {
    auto it = shaders_.find(name);
    if (it != shaders_.end()) return it->second;
    spdlog::warn("ShaderCatalog: no shader named {}", name);
    return nullptr;
}

// The pointer is borrowed: the catalog's entry keeps the shader alive, and ResetInstance drops
// that entry.
const ShaderInfo* ShaderCatalog::Peek(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second.get();
}

int ShaderCatalog::QueueOf(std::string_view name) const {
    const ShaderInfo* s = Peek(name);
    return s ? s->renderQueue : ShaderInfo::kDefaultQueue;
}

}  // namespace stage
