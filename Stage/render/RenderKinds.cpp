/*
 * Ties component names to the render component types, and document format names to the functions
 * that turn a bundle entry's bytes into an asset. Registering a factory does both. The format
 * functions share one path: the bytes are parsed as JSON, a failed parse ends in null, and a
 * parsed document goes to RenderDocuments with a context built from the bundle's and the entry's
 * names. Resetting concerns only the shared render state, so the registrations made here are left
 * alone.
 */
#include "Stage/render/RenderKinds.h"

#include "Stage/assets/BundleFile.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/ImmediateDraw.h"
#include "Stage/render/LayerNames.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/MeshCombiner.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/QualitySettings.h"
#include "Stage/render/RenderCapabilities.h"
#include "Stage/render/RenderDocuments.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/RenderTargetPool.h"
#include "Stage/render/SceneLook.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/render/ShadowSettings.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/render/SkyWeatherControl.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/TerrainField.h"
#include "Stage/render/TextureProjector.h"
#include "Stage/scene/ComponentFactory.h"

namespace stage {

namespace {

// Calls the reader before returning and keeps no copy of it, which is why the lambdas passed in
// may capture the entry's name and bundle by reference.
std::shared_ptr<Asset> ReadJson(const std::vector<std::uint8_t>& bytes,
                                const std::function<std::shared_ptr<Asset>(const nlohmann::json&)>& read) {
    const auto doc = RenderDocuments::Parse(bytes);
    // Discarded means the text did not parse; a valid document holding just a JSON null is not
    // discarded and still reaches the reader.
    if (doc.is_discarded()) return nullptr;
    return read(doc);
}

}  // namespace

void RenderKinds::Register(ComponentFactory& factory) {
    if (factory.FirstTime("RenderKinds")) {
        factory.Register<CameraView>("render.camera");
        factory.Register<LightSource>("render.light");
        factory.Register<SurfaceRenderer>("render.surface");
        factory.Register<SkinnedRenderer>("render.skinned");
        factory.Register<TerrainField>("render.terrain");
        factory.Register<ParticleEmitter>("render.particles");
        factory.Register<TextureProjector>("render.projector");
        factory.Register<SkyWeatherControl>("render.sky");
        factory.Register<MeshCombiner>("render.mesh_combiner");
    }
    // Outside the first-time check because formats belong to BundleFile, not to the factory: each
    // call registers them, even for a factory that already has the kinds.
    RegisterFormats();
}

void RenderKinds::Register() { Register(ComponentFactory::GetInstance()); }

void RenderKinds::RegisterFormats() {
    BundleFile::RegisterFormat(RenderDocuments::kMeshFormat, [](const auto& bytes, const std::string& name, const BundleFile& b) {
        return ReadJson(bytes, [&](const nlohmann::json& doc) -> std::shared_ptr<Asset> {
            return RenderDocuments::ReadMesh(doc, name, "bundle " + b.Name() + " " + name);
        });
    });
    BundleFile::RegisterFormat(RenderDocuments::kMaterialFormat,
                               [](const auto& bytes, const std::string& name, const BundleFile& b) {
        // Borrows the bundle, so it may be used only while this read runs. An entry that can't be
        // read gives null, and the property then keeps just the name.
        const RenderDocuments::TextureResolver textures = [&b](const std::string& entry) -> std::shared_ptr<Texture> {
            auto image = b.ReadEntry(entry);
            return image ? PixelImage::Decode(*image, RenderDocuments::TextureName(entry)) : nullptr;
        };
        return ReadJson(bytes, [&](const nlohmann::json& doc) -> std::shared_ptr<Asset> {
            return RenderDocuments::ReadMaterial(doc, name, textures, "bundle " + b.Name() + " " + name);
        });
    });
    BundleFile::RegisterFormat(RenderDocuments::kShaderFormat,
                               [](const auto& bytes, const std::string& name, const BundleFile& b) {
        return ReadJson(bytes, [&](const nlohmann::json& doc) -> std::shared_ptr<Asset> {
            auto shader = RenderDocuments::ReadShader(doc, name, "bundle " + b.Name() + " " + name);
            // The catalogue is looked up at each read, not captured at registration, so shaders
            // read after a reset go into the current one.
            if (shader) ShaderCatalog::GetInstance().Add(shader);
            return shader;
        });
    });
}

void RenderKinds::ResetShared() {
    ShaderCatalog::ResetInstance();
    SceneLook::ResetInstance();
    ShadowSettings::ResetInstance();
    QualitySettings::ResetInstance();
    LightMapTable::ResetInstance();
    RenderCapabilities::ResetInstance();
    LayerNames::ResetInstance();
    ImmediateDraw::ResetInstance();
    RenderTarget::ResetShared();
    RenderTargetPool::ResetInstance();
    // A before-cull listener left behind would also keep RenderStep from taking any still frame,
    // since that needs a listener count of 0.
    CameraView::ResetListeners();
}

}  // namespace stage
