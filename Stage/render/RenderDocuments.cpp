/*
 * Turns JSON documents into meshes, materials and shader descriptions. MeshSetting and
 * MaterialsSetting start from a setting that holds either the object itself or the name of an
 * entry; a named entry is read, parsed and checked for its format, and then takes the same reader
 * as an inline object. Materials and shaders share ReadBag for their properties. Errors are mostly
 * local: a malformed part is logged and left out while the rest still loads, and null comes back
 * when the document as a whole cannot be used.
 */
#include "Stage/render/RenderDocuments.h"

#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/scene/SettingsReader.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace stage {

namespace {

// A flat list of finite numbers whose length is a multiple of `group`.
bool Numbers(const nlohmann::json& doc, const char* key, std::size_t group, std::vector<float>& out,
             const std::string& context) {
    // A missing key is no error and returns false without a log. An empty list passes, as 0 is a
    // multiple of any group, and yields an empty result. After a failure `out` may hold old or
    // partial values, so callers use it only on true.
    auto it = doc.find(key);
    if (it == doc.end()) return false;
    bool ok = it->is_array() && it->size() % group == 0;
    if (ok) {
        out.clear();
        out.reserve(it->size());
        for (const auto& v : *it) {
            if (!v.is_number() || !std::isfinite(v.get<double>())) {
                ok = false;
                break;
            }
            out.push_back(v.get<float>());
        }
    }
    if (!ok) spdlog::error("{}: {} is not a list of numbers in groups of {}; left out", context, key, group);
    return ok;
}

// Accepts whole numbers from 0 to INT32_MAX; 3.0 is refused because JSON stores it as a float. As
// in Numbers, `out` means something only when the result is true.
bool Indices(const nlohmann::json& j, std::vector<int>& out) {
    if (!j.is_array()) return false;
    out.clear();
    for (const auto& v : j) {
        // An unsigned value too large for int64 turns negative in the conversion, so the test
        // against 0 catches it too.
        if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > INT32_MAX) return false;
        out.push_back(static_cast<int>(v.get<std::int64_t>()));
    }
    return true;
}

// One buffer `f` serves every channel, since Numbers clears it before filling. Each channel stands
// alone: a bad or absent one leaves the others to be read.
void ReadChannels(const nlohmann::json& doc, GeometryBuffer& mesh, const std::string& context) {
    std::vector<float> f;
    if (Numbers(doc, "normals", 3, f, context)) {
        std::vector<Vector3> n;
        for (std::size_t i = 0; i < f.size(); i += 3) n.emplace_back(f[i], f[i + 1], f[i + 2]);
        mesh.SetNormals(std::move(n));
    }
    if (Numbers(doc, "colours", 4, f, context)) {
        std::vector<Colour> c;
        for (std::size_t i = 0; i < f.size(); i += 4) c.push_back({f[i], f[i + 1], f[i + 2], f[i + 3]});
        mesh.SetColours(std::move(c));
    }
    for (int ch = 0; ch < GeometryBuffer::kUvChannels; ++ch) {
        // Keys are uv0, uv1 and so on up to kUvChannels - 1; gaps are allowed, so uv1 may be given
        // without uv0.
        const std::string key = "uv" + std::to_string(ch);
        if (!Numbers(doc, key.c_str(), 2, f, context)) continue;
        std::vector<Vector2> uv;
        for (std::size_t i = 0; i < f.size(); i += 2) uv.emplace_back(f[i], f[i + 1]);
        mesh.SetUv(ch, std::move(uv));
    }
}

// subMeshes wins over triangles: once that key exists, triangles is not looked at, even if
// subMeshes turns out not to be a list.
void ReadSubMeshes(const nlohmann::json& doc, GeometryBuffer& mesh, const std::string& context) {
    std::vector<int> indices;
    if (auto subs = doc.find("subMeshes"); subs != doc.end()) {
        if (!subs->is_array()) {
            spdlog::error("{}: subMeshes is not a list; left out", context);
            return;
        }
        // The count is set before any triangles, and a bad sub-mesh keeps its slot. With three
        // entries and a bad second one, the third still goes to index 2.
        mesh.SetSubMeshCount(static_cast<int>(subs->size()));
        for (std::size_t i = 0; i < subs->size(); ++i) {
            if (!Indices((*subs)[i], indices)) spdlog::error("{}: sub-mesh {} is not a list of indices", context, i);
            else mesh.SetTriangles(std::move(indices), static_cast<int>(i));
        }
    } else if (auto tris = doc.find("triangles"); tris != doc.end()) {
        if (!Indices(*tris, indices)) spdlog::error("{}: triangles is not a list of indices", context);
        else mesh.SetTriangles(std::move(indices), 0);
    }
}

// The document lists a matrix row by row while Matrix4 is indexed column first. Value 3 (row 0,
// column 3) therefore goes to m[3][0], the x translation. The caller must pass 16 values, as the
// length is not tested here.
Matrix4 RowsToMatrix(const std::vector<float>& v) {
    Matrix4 m(1.0f);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) m[col][row] = v[static_cast<std::size_t>(row * 4 + col)];
    }
    return m;
}

// A value is either a bare texture name or an object that adds scale and offset; with a bare name
// those keep the slot's defaults of 1 and 0.
void ReadTextures(const nlohmann::json& list, PropertyBag& bag, const RenderDocuments::TextureResolver& textures,
                  const std::string& context) {
    for (const auto& [property, value] : list.items()) {
        TextureSlot slot;
        if (value.is_string()) {
            slot.name = value.get<std::string>();
        } else if (value.is_object()) {
            const SettingsReader t(value, nullptr, context + " texture " + property);
            slot.name = t.GetString("texture");
            slot.scale = t.GetVector2("scale", slot.scale);
            slot.offset = t.GetVector2("offset", slot.offset);
        } else {
            spdlog::error("{}: texture {} is neither a name nor an object; left out", context, property);
            continue;
        }
        // An empty resolver is allowed and skips the lookup, which leaves a slot that has only its
        // name. The same happens when the resolver finds nothing.
        if (!slot.name.empty() && textures) slot.texture = textures(slot.name);
        // A resolved texture's own name replaces the entry name, so the two parts of the slot
        // agree.
        if (slot.texture) slot.name = slot.texture->Name();
        bag.textures[property] = std::move(slot);
    }
}

}  // namespace

nlohmann::json RenderDocuments::Parse(const std::vector<std::uint8_t>& bytes) {
    // Skips a UTF-8 byte order mark; the size test comes first so that shorter input is not read
    // past its end.
    std::size_t start = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    // The last argument turns exceptions off: malformed text gives a discarded value, which
    // callers have to test for.
    return nlohmann::json::parse(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), nullptr, false);
}

// `required` decides only what a missing format means. A format that is present but different, or
// not a string, is refused either way.
bool RenderDocuments::FormatIs(const nlohmann::json& doc, const char* format, bool required,
                               const std::string& context) {
    if (!doc.is_object()) {
        spdlog::error("{}: not a JSON object", context);
        return false;
    }
    auto f = doc.find("format");
    if (f == doc.end() && !required) return true;
    if (f != doc.end() && f->is_string() && f->get<std::string>() == format) return true;
    spdlog::error("{}: format is not \"{}\"", context, format);
    return false;
}

// Null means only that the document is not an object or names another format. Without usable
// vertices a mesh still comes back, lacking that part.
std::shared_ptr<GeometryBuffer> RenderDocuments::ReadMesh(const nlohmann::json& doc, std::string name,
                                                          const std::string& context) {
    if (!FormatIs(doc, kMeshFormat, false, context)) return nullptr;
    auto mesh = std::make_shared<GeometryBuffer>(std::move(name));
    std::vector<float> f;
    if (Numbers(doc, "vertices", 3, f, context)) {
        std::vector<Vector3> v;
        v.reserve(f.size() / 3);
        for (std::size_t i = 0; i < f.size(); i += 3) v.emplace_back(f[i], f[i + 1], f[i + 2]);
        mesh->SetVertices(std::move(v));
    }
    ReadChannels(doc, *mesh, context);
    ReadSubMeshes(doc, *mesh, context);
    // Bounds come last, once the vertices and triangles they describe are in place.
    mesh->RecalculateBounds();
    return mesh;
}

// Adds to what the bag already holds: a property of the same kind and name is replaced, the others
// stay. Kinds are stored apart, so one name may appear in both floats and ints.
void RenderDocuments::ReadBag(const nlohmann::json& doc, PropertyBag& bag, const TextureResolver& textures,
                              const std::string& context) {
    auto section = [&](const char* key) -> const nlohmann::json* {
        auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        if (it->is_object()) return &*it;
        spdlog::error("{}: {} is not an object; left out", context, key);
        return nullptr;
    };
    // Each property of a section, read by the settings reader of its kind.
    auto each = [&](const char* key, auto&& put) {
        // An absent section, or one that is not an object, leaves its part of the bag untouched.
        const auto* s = section(key);
        if (!s) return;
        const SettingsReader r(*s, nullptr, context);
        for (const auto& item : s->items()) put(r, item.key());
    };
    using Key = const std::string&;
    each("floats", [&](const SettingsReader& r, Key k) { PropertyBag::Set(bag.floats, k, r.GetFloat(k)); });
    each("ints", [&](const SettingsReader& r, Key k) { PropertyBag::Set(bag.ints, k, r.GetInt(k)); });
    each("colours", [&](const SettingsReader& r, Key k) { PropertyBag::Set(bag.colours, k, r.GetColour(k)); });
    each("vectors", [&](const SettingsReader& r, Key k) { PropertyBag::Set(bag.vectors, k, r.GetVector4(k)); });
    each("matrices", [&](const SettingsReader& r, Key k) {
        const auto values = r.GetFloats(k);
        // The length is tested here because RowsToMatrix reads 16 values without looking.
        if (values.size() == 16) PropertyBag::Set(bag.matrices, k, RowsToMatrix(values));
        else spdlog::error("{}: matrix {} is not 16 numbers; left out", context, k);
    });
    // Textures take their own path, as they need the resolver and accept two shapes of value.
    if (const auto* s = section("textures")) ReadTextures(*s, bag, textures, context);
}

std::shared_ptr<Material> RenderDocuments::ReadMaterial(const nlohmann::json& doc, std::string name,
                                                        const TextureResolver& textures, const std::string& context) {
    if (!FormatIs(doc, kMaterialFormat, false, context)) return nullptr;
    const SettingsReader r(doc, nullptr, context);
    // A name inside the document overrides the one passed in, which for a named entry comes from
    // the entry's path.
    auto m = std::make_shared<Material>(r.GetString("shader"), r.GetString("name", name));
    m->SetRenderQueue(r.GetInt("renderQueue", Material::kShaderQueue));
    ReadBag(doc, m->Properties(), textures, context);
    return m;
}

std::shared_ptr<ShaderInfo> RenderDocuments::ReadShader(const nlohmann::json& doc, std::string name,
                                                        const std::string& context) {
    // Unlike meshes and materials, a shader must state its format.
    if (!FormatIs(doc, kShaderFormat, true, context)) return nullptr;
    const SettingsReader r(doc, nullptr, context);
    auto shader = std::make_shared<ShaderInfo>(r.GetString("name", name), r.GetInt("renderQueue", ShaderInfo::kDefaultQueue));
    if (auto p = doc.find("properties"); p != doc.end()) {
        // The null resolver means default textures keep their names, scale and offset but are not
        // loaded.
        if (p->is_object()) ReadBag(*p, shader->defaults, nullptr, context);
        else spdlog::error("{}: properties is not an object; left out", context);
    }
    return shader;
}

// Strips folders and the last extension: "ui/star.v2.png" gives "star.v2".
std::string RenderDocuments::TextureName(const std::string& entry) {
    const auto slash = entry.find_last_of('/');
    const auto dot = entry.find_last_of('.');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // A dot before the last slash belongs to a folder, so "pack.1/star" gives "star" and not a cut
    // at the folder's dot.
    if (dot == std::string::npos || dot < start) return entry.substr(start);
    return entry.substr(start, dot - start);
}

// Null when the entry cannot be read or its bytes do not decode. Each call decodes afresh; nothing
// is cached here.
std::shared_ptr<PixelImage> RenderDocuments::ImageEntry(const SettingsReader& s, const std::string& entry) {
    auto bytes = s.ReadEntry(entry);
    if (!bytes) return nullptr;
    return PixelImage::Decode(*bytes, TextureName(entry));
}

std::shared_ptr<GeometryBuffer> RenderDocuments::MeshSetting(const SettingsReader& s, std::string_view key) {
    const nlohmann::json* raw = s.Raw(key);
    if (!raw) return nullptr;
    const std::string context = s.Context() + " " + std::string(key);
    // An inline mesh may omit its format and gets an empty name.
    if (raw->is_object()) return ReadMesh(*raw, std::string(), context);
    if (!raw->is_string()) {
        spdlog::error("{}: neither a mesh nor the name of one", context);
        return nullptr;
    }
    const std::string entry = raw->get<std::string>();
    auto bytes = s.ReadEntry(entry);
    if (!bytes) return nullptr;
    const auto doc = Parse(*bytes);
    if (doc.is_discarded()) {
        spdlog::error("{}: entry {} is not JSON", context, entry);
        return nullptr;
    }
    // A separate entry must state its format, which ReadMesh alone would not insist on.
    if (!FormatIs(doc, kMeshFormat, true, context + " " + entry)) return nullptr;
    return ReadMesh(doc, TextureName(entry), context + " " + entry);
}

// An absent setting gives an empty list; a single material, inline or named, gives a list of one.
std::vector<std::shared_ptr<Material>> RenderDocuments::MaterialsSetting(const SettingsReader& s, std::string_view key) {
    std::vector<std::shared_ptr<Material>> out;
    const nlohmann::json* raw = s.Raw(key);
    if (!raw) return out;
    const std::string context = s.Context() + " " + std::string(key);
    // Holds the reader by reference, which suffices because textures are resolved during this call
    // and the resolver is not kept.
    const TextureResolver textures = [&s](const std::string& entry) -> std::shared_ptr<Texture> {
        return ImageEntry(s, entry);
    };
    auto one = [&](const nlohmann::json& item) -> std::shared_ptr<Material> {
        if (item.is_object()) return ReadMaterial(item, std::string(), textures, context);
        if (!item.is_string()) {
            spdlog::error("{}: neither a material nor the name of one", context);
            return nullptr;
        }
        const std::string entry = item.get<std::string>();
        auto bytes = s.ReadEntry(entry);
        if (!bytes) return nullptr;
        const auto doc = Parse(*bytes);
        if (doc.is_discarded() || !FormatIs(doc, kMaterialFormat, true, context + " " + entry)) return nullptr;
        return ReadMaterial(doc, TextureName(entry), textures, context + " " + entry);
    };
    if (raw->is_array()) {
        // Failed materials stay in the list as null so that later ones keep their positions: if
        // the second of three fails, the third is still at index 2. Callers must expect null
        // entries.
        for (const auto& item : *raw) out.push_back(one(item));
    } else {
        out.push_back(one(*raw));
    }
    return out;
}

}  // namespace stage
