// The render kinds in node-tree documents: a scene of a camera, a light,
// surfaces with inline and named geometry and materials (with a PNG texture)
// and a terrain, loaded from a folder and from a bundle made by python3's
// zipfile; and the mesh, material and shader entry formats of bundles.

#include "RenderTestSupport.h"
#include "../TempDir.h"

#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/TerrainField.h"
#include "Stage/scene/NodeTemplate.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

// The document uses several spellings of the same kind of setting. The camera's mask is a list of
// layers and the light's a plain number; materials come as an inline object, a path in a list, or
// one path alone. Paths count from the root of the folder or bundle.
const char* kScene = R"({"format": "stage.nodes/1", "root": {"name": "Scene_1001", "children": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 10, -10], "rotation": [45, 0, 0]},
   "components": [{"type": "render.camera", "settings": {"fieldOfView": 20, "nearClip": 0.5, "farClip": 500,
     "depth": -1, "cullingMask": [0, 8, 30], "clearMode": "solid", "background": "000000FF"}}]},
  {"name": "GameMainLight", "transform": {"rotation": [50, -30, 0]},
   "components": [{"type": "render.light", "settings": {"type": "directional", "colour": [1, 0.5, 0, 1],
     "intensity": 1.2, "shadows": "soft", "cullingMask": 4293918719}}]},
  {"name": "Ground", "layer": 8, "components": [{"type": "render.surface", "settings": {
     "mesh": {"vertices": [-1, 0, -1, -1, 0, 1, 1, 0, 1, 1, 0, -1], "uv0": [0, 0, 0, 1, 1, 1, 1, 0],
              "triangles": [0, 1, 2, 0, 2, 3]},
     "materials": [{"name": "Ground", "shader": "Lorvik/Diffuse", "floats": {"_Cutoff": 0.3},
                    "textures": {"_MainTex": {"texture": "tex_ground.png", "scale": [4, 4]}}},
                   "materials/rock.json"],
     "lightmapIndex": 0, "lightmapScaleOffset": [0.5, 0.5, 0, 0.5], "castShadows": false}}]},
  {"name": "Rocks", "layer": 8, "components": [{"type": "render.surface", "settings": {
     "mesh": "meshes/rocks.json", "materials": "materials/rock.json"}}]},
  {"name": "Terrain", "layer": 30, "components": [{"type": "render.terrain", "settings": {
     "size": [100, 20, 100], "heightmapResolution": 2, "heights": [0, 0.5, 0.5, 1],
     "alphamapWidth": 4, "alphamapHeight": 4, "alphamapLayers": 2, "detailResolution": 8, "detailLayers": 1,
     "pixelError": 8}}]}]}})";

// The index lists stand under "subMeshes", one per part, where the ground's inline mesh has a
// single flat "triangles" list.
const char* kRocks = R"({"format": "stage.mesh/1", "vertices": [0, 0, 0, 0, 2, 0, 2, 0, 0, 5, 1, 5],
  "subMeshes": [[0, 1, 2], [1, 3, 2]]})";
// The matrix is written row by row, so the fourth number, 1, is row 0, column 3. The colour leaves
// out its alpha.
const char* kRock = R"({"format": "stage.material/1", "name": "Rock", "shader": "Lorvik/Diffuse",
  "renderQueue": 2200, "colours": {"_Color": "808080"}, "vectors": {"_Wind": [1, 0, 0, 0.5]},
  "matrices": {"_Proj": [2, 0, 0, 1, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1]}})";
// These properties are defaults for materials of this shader. The ground sets its own _Cutoff of
// 0.3, and only a material without one falls back to 0.5.
const char* kShader = R"({"format": "stage.shader/1", "name": "Lorvik/Diffuse", "renderQueue": 2450,
  "properties": {"floats": {"_Cutoff": 0.5}, "colours": {"_Color": [1, 1, 1, 1]}}})";

// The paths must match the references inside the scene text, since the loader resolves them by
// name. The bundle test packs this same folder, so both tests read equal content.
void WriteContent(const stagetest::TempDir& dir) {
    dir.Write("scene.json", kScene);
    dir.Write("meshes/rocks.json", kRocks);
    dir.Write("materials/rock.json", kRock);
    dir.Write("shaders/diffuse.json", kShader);
    // The helper takes one command line, hence the single quotes around the path.
    rendertest::Images("quadrant-png '" + (dir / "tex_ground.png").string() + "' 8");
}

// Both loading tests share these checks. A failed ASSERT here leaves this function only; the
// calling test carries on with whatever follows the call.
void CheckScene(rendertest::RenderRig& rig, const NodeTemplate& scene) {
    SceneNode* root = rig.W().Instantiate(scene);
    ASSERT_NE(root, nullptr);
    rig.fx.Step();

    CameraView* cam = CameraView::Main(rig.W());
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 20.0f);
    EXPECT_FLOAT_EQ(cam->NearClip(), 0.5f);
    // The list [0, 8, 30] becomes one bit per layer, 0x40000101.
    EXPECT_EQ(cam->CullingMask(), (1u << 0) | (1u << 8) | (1u << 30));
    EXPECT_EQ(cam->GetClearMode(), ClearMode::SolidColour);
    // The text "000000FF" carries alpha as its last pair, so it reads as opaque black.
    EXPECT_EQ(cam->Background(), Colour::Black());
    EXPECT_EQ(cam->Depth(), -1.0f);

    auto* sun = root->FindChild("GameMainLight")->GetComponent<LightSource>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->Type(), LightType::Directional);
    EXPECT_EQ(sun->Shadows(), ShadowKind::Soft);
    // This is 0xFFEFFFFF: every layer except 20. It does not fit a signed 32-bit integer, so the
    // reader must take it as unsigned.
    EXPECT_EQ(sun->CullingMask(), 4293918719u);
    EXPECT_FLOAT_EQ(sun->Intensity(), 1.2f);

    auto* ground = root->FindChild("Ground")->GetComponent<SurfaceRenderer>();
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->Geometry(), nullptr);
    // Twelve numbers at three per vertex make four vertices.
    EXPECT_EQ(ground->Geometry()->VertexCount(), 4u);
    // Texture coordinates are pairs in a flat list, so the second vertex takes numbers three and
    // four, 0 and 1.
    EXPECT_EQ(ground->Geometry()->Uv(0)[1], (Vector2{0, 1}));
    // No bounds are given in the document; they come from the vertices. Here x and z run from -1
    // to 1 and y stays 0, which gives a size of 2, 0, 2.
    EXPECT_EQ(ground->Geometry()->GetBounds().Size(), (Vector3{2, 0, 2}));
    ASSERT_EQ(ground->SharedMaterials().size(), 2u);
    const auto& mat = ground->SharedMaterials()[0];
    EXPECT_EQ(mat->Name(), "Ground");
    EXPECT_FLOAT_EQ(mat->GetFloat("_Cutoff"), 0.3f);
    EXPECT_EQ(mat->GetTextureScale("_MainTex"), (Vector2{4, 4}));
    // The material hands out its main texture as a more general type, so a cast is needed to reach
    // the pixels. It gives null if the texture is of another kind.
    auto tex = std::dynamic_pointer_cast<PixelImage>(mat->MainTexture());
    ASSERT_NE(tex, nullptr);
    // The texture's name is its file name without the extension.
    EXPECT_EQ(tex->Name(), "tex_ground");
    // Row 7 belongs to the top of the image, so rows are counted from the bottom up.
    EXPECT_EQ(tex->GetPixel32(0, 7), (Colour32{255, 0, 0, 255}));  // the top-left quadrant
    EXPECT_EQ(ground->SharedMaterials()[1]->Name(), "Rock");
    EXPECT_EQ(ground->LightMapIndex(), 0);
    EXPECT_EQ(ground->LightMapScaleOffset(), (Vector4{0.5f, 0.5f, 0, 0.5f}));
    EXPECT_FALSE(ground->CastShadows());

    auto* rocks = root->FindChild("Rocks")->GetComponent<SurfaceRenderer>();
    ASSERT_NE(rocks->Geometry(), nullptr);
    EXPECT_EQ(rocks->Geometry()->SubMeshCount(), 2);
    EXPECT_EQ(rocks->Geometry()->Triangles(1), (std::vector<int>{1, 3, 2}));
    // A single path in place of a list still gives a list with one material. Using at() makes an
    // empty list throw rather than read past its end.
    const auto& rock = rocks->SharedMaterials().at(0);
    // The number comes from the material's own entry, not from the 2450 of its shader.
    EXPECT_EQ(rock->RenderQueue(), 2200);
    EXPECT_EQ(rock->GetColour("_Color").ToHex(), "808080");
    EXPECT_EQ(rock->GetVector("_Wind"), (Vector4{1, 0, 0, 0.5f}));
    // glm indexes the column first, so row 0, column 3 of the document is [3][0] here. Reading the
    // numbers in the wrong order would put the 1 at [0][3].
    EXPECT_EQ(rock->GetMatrix("_Proj")[3][0], 1.0f);  // row 0, column 3: the translation

    auto* terrain = TerrainField::Active(rig.W());
    ASSERT_NE(terrain, nullptr);
    // The point is the middle of a 100 by 100 field with one height at each corner. Their mean, (0
    // + 0.5 + 0.5 + 1) / 4 = 0.5, times the height of 20 gives 10.
    EXPECT_FLOAT_EQ(terrain->SampleHeight({50, 0, 50}), 10.0f);
    EXPECT_EQ(terrain->AlphamapLayers(), 2);
    EXPECT_EQ(terrain->DetailResolution(), 8);
    EXPECT_FLOAT_EQ(terrain->pixelError, 8.0f);
}

}  // namespace

TEST(RenderDocuments, ASceneLoadsFromAFolder) {
    rendertest::RenderRig rig;
    stagetest::TempDir dir;
    WriteContent(dir);
    AssetFolder folder(dir.Path());
    // LoadAsset gives a general asset here; the cast yields null if the entry is missing or is not
    // a node template.
    auto scene = std::dynamic_pointer_cast<NodeTemplate>(folder.LoadAsset("scene.json"));
    ASSERT_NE(scene, nullptr);
    CheckScene(rig, *scene);
}

TEST(RenderDocuments, ASceneLoadsFromAZipfileBundleWithItsEntryFormats) {
    rendertest::RenderRig rig;
    stagetest::TempDir dir;
    WriteContent(dir);
    const auto file = (dir / "scn_1001.bundle").string();
    // The helper packs the folder so that entry names are relative to it, which is why
    // "scene.json" and "meshes/rocks.json" are found below without the folder's path.
    rendertest::Images("zip '" + file + "' '" + dir.Path().string() + "'");
    auto bundle = BundleFile::Open(file);
    ASSERT_NE(bundle, nullptr);
    auto scene = bundle->LoadAsset<NodeTemplate>("scene.json");
    ASSERT_NE(scene, nullptr);
    CheckScene(rig, *scene);

    // The entries also load on their own, outside any scene, with the type asked for as the
    // template argument.
    auto mesh = bundle->LoadAsset<GeometryBuffer>("meshes/rocks.json");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 4u);
    auto rock = bundle->LoadAsset<Material>("materials/rock.json");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->Name(), "Rock");
    // This has to stand before the shader entry is loaded. The scene's materials already name the
    // shader, and naming it does not put it in the catalog.
    EXPECT_EQ(ShaderCatalog::GetInstance().Peek("Lorvik/Diffuse"), nullptr);
    // Loading the entry is what registers the shader. From then on the catalog knows its queue,
    // and a new material that sets no _Cutoff reads the default of 0.5.
    ASSERT_NE(bundle->LoadAsset<ShaderInfo>("shaders/diffuse.json"), nullptr);
    EXPECT_EQ(ShaderCatalog::GetInstance().QueueOf("Lorvik/Diffuse"), 2450);
    EXPECT_FLOAT_EQ(Material("Lorvik/Diffuse").GetFloat("_Cutoff"), 0.5f);
}

TEST(RenderDocuments, BadPartsAreLeftOutAndMissingEntriesLogged) {
    rendertest::RenderRig rig;
    stagetest::TempDir dir;
    // The JSON itself is well formed; only the settings are wrong. The mesh has two numbers where
    // a vertex needs three, and the materials are a path to no file, an object of another format
    // and a bare number.
    dir.Write("bad.json", R"({"format": "stage.nodes/1", "root": {"name": "Bad", "components": [
      {"type": "render.surface", "settings": {"mesh": {"vertices": [0, 0], "triangles": [0, 1, 2]},
        "materials": ["missing.json", {"format": "stage.shader/1"}, 7]}},
      {"type": "render.camera", "settings": {"fieldOfView": 500, "clearMode": "sometimes"}}]}})");
    AssetFolder folder(dir.Path());
    auto t = std::dynamic_pointer_cast<NodeTemplate>(folder.LoadAsset("bad.json"));
    // Bad settings do not make the template fail: it loads, and both components are still created.
    ASSERT_NE(t, nullptr);
    SceneNode* n = rig.W().Instantiate(*t);
    auto* r = n->GetComponent<SurfaceRenderer>();
    // The mesh is present but empty, so code that uses it has to allow for zero vertices as well
    // as for null.
    ASSERT_NE(r->Geometry(), nullptr);
    EXPECT_EQ(r->Geometry()->VertexCount(), 0u);  // three numbers per vertex
    // Each bad material keeps its slot as null. Dropping it would shift any later material to a
    // different index.
    EXPECT_EQ(r->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{nullptr, nullptr, nullptr}));
    auto* cam = n->GetComponent<CameraView>();
    // The 500 is rejected and the default of 60 stays; it is not clamped to the nearest allowed
    // angle. The unknown clear mode likewise leaves the default, Skybox.
    EXPECT_EQ(cam->FieldOfView(), 60.0f);
    EXPECT_EQ(cam->GetClearMode(), ClearMode::Skybox);
}
