// The render companions of the resources: the render-target manager over
// the engine's temporary pool, and the data holders that bundle templates
// carry, read through a loaded bundle and Resource::Instantiate.

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/IndexHolder.h"
#include "HaldenEngine/Resource/MaterialHolder.h"
#include "HaldenEngine/Resource/MaterialResourceManager.h"
#include "HaldenEngine/Resource/RenderTextureManager.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/StringHolder.h"
#include "HaldenEngine/Resource/Texture2DHolder.h"
#include "ResourceTestSupport.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/render/RenderTargetPool.h"
#include "Stage/scene/SceneNode.h"

using restest::MakeZip;
using restest::ResourceTest;

namespace {

class RenderResources : public ResourceTest {
protected:
    // The render kinds and the manager outlive a test, so they are reset before and after each
    // one; a record left by one test would otherwise show in the counts of the next. Register
    // comes after the resets and makes the holder types known that a template's type strings name.
    void SetUp() override {
        ResourceTest::SetUp();
        stage::RenderKinds::ResetShared();
        RenderTextureManager::ResetInstance();
        ResourceHolderKinds::Register();
    }
    void TearDown() override {
        RenderTextureManager::ResetInstance();
        stage::RenderKinds::ResetShared();
        ResourceTest::TearDown();
    }
};

TEST_F(RenderResources, TheManagerRecordsWhatItTakesFromThePoolAndGivesBackOnlyThat) {
    auto& mgr = RenderTextureManager::GetInstance();
    auto& pool = stage::RenderTargetPool::GetInstance();
    auto rt = mgr.GetTexture({256, 128, 16}, stage::TargetFormat::ARGB32);
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(rt->IsCreated());
    EXPECT_EQ(rt->Width(), 256);
    EXPECT_EQ(rt->Height(), 128);
    EXPECT_EQ(rt->DepthBits(), 16);
    EXPECT_EQ(rt->Format(), stage::TargetFormat::ARGB32);
    EXPECT_TRUE(mgr.IsRecorded(rt.get()));
    EXPECT_EQ(pool.InUseCount(), 1u);

    // A target of the pool it did not hand out is ignored.
    auto other = stage::RenderTarget::GetTemporary(256, 128, 16);
    // other has the same size and depth as rt, so only the object itself can tell the manager that
    // this one isn't its own.
    mgr.ReleaseTexture(other);
    // This one was never taken from the pool at all; releasing it changes neither count.
    mgr.ReleaseTexture(std::make_shared<stage::RenderTarget>(4, 4));
    EXPECT_EQ(pool.InUseCount(), 2u);
    EXPECT_EQ(mgr.RecordedCount(), 1u);

    mgr.ReleaseTexture(rt);
    EXPECT_EQ(mgr.RecordedCount(), 0u);
    EXPECT_EQ(pool.InUseCount(), 1u);
    // The pool hands the released target of that size and format out again.
    EXPECT_EQ(mgr.GetTexture({256, 128, 16}, stage::TargetFormat::ARGB32), rt);
    // Only the format differs from the request before, and that is enough for a second target. The
    // manager now records two and the pool counts three, other included.
    EXPECT_NE(mgr.GetTexture({256, 128, 16}, stage::TargetFormat::ARGBHalf), rt);
    // Gives back the two recorded targets, which takes the pool from three in use to one.
    mgr.ReleaseAll();
    EXPECT_EQ(mgr.RecordedCount(), 0u);
    EXPECT_EQ(pool.InUseCount(), 1u);  // only the one taken directly
}

TEST_F(RenderResources, HoldersOfABundleTemplateComeWithTheInstance) {
    ResourceManagerFactory::RegManager(eRT_Material, std::make_shared<MaterialResourceManager>());
    // PNG keeps pixels exactly, so the red corner can be compared after encoding, packing and
    // decoding.
    stage::PixelImage light(4, 2);
    light.SetPixel(0, 0, stage::Colour::Red());
    const auto png = light.EncodeToPng();
    // The bundle, its first entry and the descriptor below all carry the name mat_pack. The
    // material list mixes two forms the holder accepts: a material described in place and the path
    // of another entry, materials/diffuse, which in turn refers to the image in the same bundle.
    slot->bundles["mat_pack"] = MakeZip({
        {"mat_pack", R"({"format": "stage.nodes/1", "root": {"name": "Pack", "components": [
            {"type": "MaterialHolder", "settings": {"arrMaterials": [
                {"name": "Outline", "shader": "Lorvik/Outline", "renderQueue": 2300},
                "materials/diffuse"]}},
            {"type": "Texture2DHolder", "settings": {"texs": ["ltm_a.png", "ltm_a.png"]}},
            {"type": "IndexHolder", "settings": {"boneIndics": [3, 0, 7]}},
            {"type": "StringHolder", "settings": {"boneNames": ["Hips", "Spine"]}}]}})"},
        {"materials/diffuse", R"({"format": "stage.material/1", "name": "LorvikDiffuse", "shader": "Lorvik/Diffuse",
            "textures": {"_MainTex": "ltm_a.png"}})"},
        {"ltm_a.png", std::string(png.begin(), png.end())},
    });
    auto res = ResourceManagerFactory::LoadResource(Info(1, "mat_pack", eRT_Material));
    ASSERT_NE(res, nullptr);
    Frames(3);
    ASSERT_TRUE(res->IsLoaded());
    stage::SceneNode* pack = res->Instantiate();
    ASSERT_NE(pack, nullptr);

    auto* materials = pack->GetComponent<MaterialHolder>();
    ASSERT_NE(materials, nullptr);
    ASSERT_EQ(materials->arrMaterials.size(), 2u);
    EXPECT_EQ(materials->arrMaterials[0]->Name(), "Outline");
    EXPECT_EQ(materials->arrMaterials[0]->RenderQueue(), 2300);
    // The name comes from the entry's own text, not from its path materials/diffuse.
    EXPECT_EQ(materials->arrMaterials[1]->Name(), "LorvikDiffuse");
    ASSERT_NE(materials->arrMaterials[1]->MainTexture(), nullptr);
    // The texture's name is the entry name without its extension.
    EXPECT_EQ(materials->arrMaterials[1]->MainTextureName(), "ltm_a");

    auto* textures = pack->GetComponent<Texture2DHolder>();
    // The same image listed twice fills two places; the list isn't thinned out, so indices into it
    // hold.
    ASSERT_EQ(textures->texs.size(), 2u);
    ASSERT_NE(textures->texs[1], nullptr);
    EXPECT_EQ(textures->texs[1]->Width(), 4);
    EXPECT_EQ(textures->texs[1]->GetPixel(0, 0), stage::Colour::Red());
    // Order is kept as written, not sorted.
    EXPECT_EQ(pack->GetComponent<IndexHolder>()->boneIndics, (std::vector<std::int32_t>{3, 0, 7}));
    EXPECT_EQ(pack->GetComponent<StringHolder>()->boneNames, (std::vector<std::string>{"Hips", "Spine"}));
}

}  // namespace
