#pragma once
// A material as a property bag, for widgets and 3D alike: a shader name, a
// render queue and named properties. Nothing is drawn; code that sets a value
// reads it back and tests inspect it. A property the material does not hold
// reads the default of its shader in the ShaderCatalog, then the caller's.
// A copy keeps every property (the engine's material copy constructor).

#include "Stage/core/Asset.h"
#include "Stage/render/PropertyBag.h"

#include <memory>
#include <string>
#include <string_view>

namespace stage {

class Material : public Asset {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainColour = "_Color";
    // The render queue that means "the shader's".
    static constexpr int kShaderQueue = -1;

    explicit Material(std::string shader = {}, std::string name = {});

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    // The queue set on the material, or the shader's for kShaderQueue.
    int RenderQueue() const;
    int RawRenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    float GetFloat(std::string_view property, float def = 0.0f) const;
    void SetFloat(std::string_view property, float value) { PropertyBag::Set(bag_.floats, property, value); }
    bool HasFloat(std::string_view property) const;
    int GetInt(std::string_view property, int def = 0) const;
    void SetInt(std::string_view property, int value) { PropertyBag::Set(bag_.ints, property, value); }
    Colour GetColour(std::string_view property, const Colour& def = Colour::White()) const;
    void SetColour(std::string_view property, const Colour& value) { PropertyBag::Set(bag_.colours, property, value); }
    Vector4 GetVector(std::string_view property, const Vector4& def = Vector4(0.0f)) const;
    void SetVector(std::string_view property, const Vector4& value) { PropertyBag::Set(bag_.vectors, property, value); }
    Matrix4 GetMatrix(std::string_view property, const Matrix4& def = Matrix4(1.0f)) const;
    void SetMatrix(std::string_view property, const Matrix4& value) { PropertyBag::Set(bag_.matrices, property, value); }

    // Textures: the object, or only a name when no object is known.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view property, std::string textureName);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    std::string GetTextureName(std::string_view property) const;  // empty when none
    bool HasTexture(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    std::string MainTextureName() const { return GetTextureName(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTexture, std::move(t)); }
    void SetMainTexture(std::string textureName) { SetTexture(kMainTexture, std::move(textureName)); }
    Colour MainColour() const { return GetColour(kMainColour); }
    void SetMainColour(const Colour& c) { SetColour(kMainColour, c); }

    // Held by the material or a default of its shader.
    bool HasProperty(std::string_view property) const;
    const PropertyBag& Properties() const { return bag_; }
    PropertyBag& Properties() { return bag_; }

private:
    const PropertyBag* ShaderDefaults() const;
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::string shader_;
    int renderQueue_ = kShaderQueue;
    PropertyBag bag_;
};

}  // namespace stage
