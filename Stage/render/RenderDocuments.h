#pragma once
// The render module's JSON documents and the settings that name them:
//   stage.mesh/1      {"vertices": [x, y, z, ...], "normals": [...],
//                      "colours": [r, g, b, a, ...], "uv0" .. "uv4": [u, v, ...],
//                      "subMeshes": [[i, j, k, ...], ...] or "triangles": [...]}
//   stage.material/1  {"name", "shader", "renderQueue", and a property bag}
//   stage.shader/1    {"name", "renderQueue", "properties": a property bag}
// A property bag: "floats", "ints", "colours" ([r, g, b(, a)] or hex),
// "vectors" ([x, y, z, w]), "matrices" (16 numbers, row by row) and
// "textures" (an image entry's name, or {"texture", "scale", "offset"}),
// each an object from property name to value. Image entries are PNG or JPEG
// decoded through the codec. A bad part is logged and left out; a document
// of the wrong format or shape gives none.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class GeometryBuffer;
class Material;
class PixelImage;
class PropertyBag;
class SettingsReader;
class ShaderInfo;
class Texture;

class RenderDocuments {
public:
    static constexpr const char* kMeshFormat = "stage.mesh/1";
    static constexpr const char* kMaterialFormat = "stage.material/1";
    static constexpr const char* kShaderFormat = "stage.shader/1";

    // A texture by the entry name a bag gives; null keeps only the name.
    using TextureResolver = std::function<std::shared_ptr<Texture>(const std::string& name)>;

    static nlohmann::json Parse(const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<GeometryBuffer> ReadMesh(const nlohmann::json& doc, std::string name,
                                                    const std::string& context);
    static std::shared_ptr<Material> ReadMaterial(const nlohmann::json& doc, std::string name,
                                                  const TextureResolver& textures, const std::string& context);
    static std::shared_ptr<ShaderInfo> ReadShader(const nlohmann::json& doc, std::string name,
                                                  const std::string& context);

    // A setting holding an inline document or an entry name.
    static std::shared_ptr<GeometryBuffer> MeshSetting(const SettingsReader& s, std::string_view key);
    // One material or a list of them.
    static std::vector<std::shared_ptr<Material>> MaterialsSetting(const SettingsReader& s, std::string_view key);
    // An image entry of the document's bundle or folder; null when missing
    // or not decodable (logged).
    static std::shared_ptr<PixelImage> ImageEntry(const SettingsReader& s, const std::string& entry);
    // The texture name of an image entry: its name without the extension.
    static std::string TextureName(const std::string& entry);

private:
    static void ReadBag(const nlohmann::json& doc, PropertyBag& bag, const TextureResolver& textures,
                        const std::string& context);
    static bool FormatIs(const nlohmann::json& doc, const char* format, bool required, const std::string& context);
};

}  // namespace stage
