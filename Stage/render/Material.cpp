/*
 * Answers property reads in up to three steps: the material's own bag, the defaults of its shader
 * in the catalog, then a fallback value. Setters write to the material's bag alone, so the
 * catalog's defaults stay unchanged. The shader is kept by name and looked up again on each read
 * that needs it, so a new shader name changes the fallbacks at once while the material's own
 * values stay.
 */
#include "Stage/render/Material.h"

#include "Stage/render/ShaderCatalog.h"

namespace stage {

namespace {

// The material's own value, else the shader's default, else the caller's.
template <class T>
T Lookup(const PropertyBag::Map<T>& own, const PropertyBag::Map<T>* shader, std::string_view property, const T& def) {
    // Presence decides, not the value: an own 0 still wins over a shader default of 1.
    if (const T* v = PropertyBag::Find(own, property)) return *v;
    if (shader) {
        if (const T* v = PropertyBag::Find(*shader, property)) return *v;
    }
    return def;
}

}  // namespace

Material::Material(std::string shader, std::string name) : Asset(std::move(name)), shader_(std::move(shader)) {}

// Null when the catalog gives nothing for the shader name; callers then skip the middle step.
const PropertyBag* Material::ShaderDefaults() const {
    const ShaderInfo* s = ShaderCatalog::GetInstance().Peek(shader_);
    return s ? &s->defaults : nullptr;
}

// Resolved at each call, so a queue of -1 follows a later change of shader. Other numbers, 0
// included, come back as set.
int Material::RenderQueue() const {
    return renderQueue_ == kShaderQueue ? ShaderCatalog::GetInstance().QueueOf(shader_) : renderQueue_;
}

float Material::GetFloat(std::string_view property, float def) const {
    const PropertyBag* d = ShaderDefaults();
    return Lookup(bag_.floats, d ? &d->floats : nullptr, property, def);
}

bool Material::HasFloat(std::string_view property) const {
    const PropertyBag* d = ShaderDefaults();
    return PropertyBag::Find(bag_.floats, property) || (d && PropertyBag::Find(d->floats, property));
}

int Material::GetInt(std::string_view property, int def) const {
    const PropertyBag* d = ShaderDefaults();
    return Lookup(bag_.ints, d ? &d->ints : nullptr, property, def);
}

Colour Material::GetColour(std::string_view property, const Colour& def) const {
    const PropertyBag* d = ShaderDefaults();
    return Lookup(bag_.colours, d ? &d->colours : nullptr, property, def);
}

Vector4 Material::GetVector(std::string_view property, const Vector4& def) const {
    const PropertyBag* d = ShaderDefaults();
    return Lookup(bag_.vectors, d ? &d->vectors : nullptr, property, def);
}

Matrix4 Material::GetMatrix(std::string_view property, const Matrix4& def) const {
    const PropertyBag* d = ShaderDefaults();
    return Lookup(bag_.matrices, d ? &d->matrices : nullptr, property, def);
}

// A slot is taken whole from one place. Once the material has its own, the shader's slot is
// hidden, even if the own slot holds no texture.
const TextureSlot* Material::FindSlot(std::string_view property) const {
    if (const TextureSlot* s = PropertyBag::Find(bag_.textures, property)) return s;
    const PropertyBag* d = ShaderDefaults();
    return d ? PropertyBag::Find(d->textures, property) : nullptr;
}

// The write path to a slot, which creates it in the material's bag on first use. The shader's slot
// is copied whole, texture and name too, so setting just the scale keeps the default texture
// visible.
TextureSlot& Material::Slot(std::string_view property) {
    auto it = bag_.textures.find(property);
    if (it != bag_.textures.end()) return it->second;
    // A new slot starts from the shader's default scale and offset.
    const TextureSlot* def = FindSlot(property);
    // The bag was just found to lack the property, so the default can only come from the shader
    // and the emplace inserts.
    return bag_.textures.emplace(std::string(property), def ? *def : TextureSlot{}).first->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    TextureSlot& s = Slot(property);
    // The name must be read before the move below, which leaves the pointer null. A null texture
    // empties both fields, but the slot stays.
    s.name = texture ? texture->Name() : std::string();
    s.texture = std::move(texture);
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    TextureSlot& s = Slot(property);
    s.name = std::move(textureName);
    // The old object is dropped so that GetTexture does not return a texture that belongs to the
    // former name.
    s.texture.reset();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->texture : nullptr;
}

std::string Material::GetTextureName(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->name : std::string();
}

bool Material::HasTexture(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    // A name without an object is enough, so this can be true while GetTexture returns null; a
    // slot holding just a scale or offset does not count.
    return s && (s->texture || !s->name.empty());
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) { Slot(property).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->scale : Vector2(1.0f);
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) { Slot(property).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->offset : Vector2(0.0f);
}

bool Material::HasProperty(std::string_view property) const {
    if (bag_.Has(property)) return true;
    const PropertyBag* d = ShaderDefaults();
    return d && d->Has(property);
}

}  // namespace stage
