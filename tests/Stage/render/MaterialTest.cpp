// Materials as property bags: instanced copies per renderer, render queues
// from the shader catalogue, copies that keep every property, shader
// defaults, and the UI material as the same class.

#include "RenderTestSupport.h"

#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/testkit/RenderRecorder.h"
#include "Stage/ui/UiMaterial.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace stage;

TEST(Materials, InstancedMaterialsAreCopiesOfThatRendererOnly) {
    rendertest::RenderRig rig;
    auto shared = std::make_shared<Material>("Lorvik/Diffuse", "Skin");
    shared->SetColour("_Color", Colour::Red());
    SurfaceRenderer* a = RenderBuilders::Box(rig.W(), "a", {}, {1, 1, 1}, 0, shared);
    SurfaceRenderer* b = RenderBuilders::Box(rig.W(), "b", {}, {1, 1, 1}, 0, shared);

    // The first GetMaterial call copies the shared material and puts the copy in the renderer's
    // slot; later calls return that same copy. SharedMaterial only reads the slot, which is why b
    // still sees the original.
    const std::shared_ptr<Material> instance = a->GetMaterial();
    ASSERT_NE(instance, shared);
    EXPECT_EQ(instance->Name(), "Skin (Instance)");
    EXPECT_EQ(a->GetMaterial(), instance);      // made once
    EXPECT_EQ(a->SharedMaterial(), instance);   // it replaced a's shared entry
    instance->SetColour("_Color", Colour::Green());
    EXPECT_EQ(shared->GetColour("_Color"), Colour::Red());
    EXPECT_EQ(b->SharedMaterial(), shared);
    EXPECT_EQ(b->SharedMaterial()->GetColour("_Color"), Colour::Red());

    // Setting the shared materials again drops the copy.
    a->SetSharedMaterials({shared});
    // This check has to come before the next GetMaterial call, which makes a fresh copy and
    // replaces the slot again.
    EXPECT_EQ(a->SharedMaterial(), shared);
    EXPECT_NE(a->GetMaterial(), shared);
}

TEST(Materials, RenderQueuesComeFromTheCatalogueUnlessSet) {
    rendertest::RenderRig rig;
    auto transparent = std::make_shared<ShaderInfo>("Lorvik/Transparent", 3000);
    transparent->defaults.floats["_Cutoff"] = 0.5f;
    ShaderCatalog::GetInstance().Add(transparent);
    Material m("Lorvik/Transparent", "glass");
    // The raw value is only a marker for "ask the shader". RenderQueue resolves it through the
    // catalogue, here to 3000, until a queue is set on the material itself.
    EXPECT_EQ(m.RawRenderQueue(), Material::kShaderQueue);
    EXPECT_EQ(m.RenderQueue(), 3000);
    EXPECT_EQ(m.GetFloat("_Cutoff"), 0.5f);  // the shader's default
    // A shader default counts as a property, although nothing was set on this material.
    EXPECT_TRUE(m.HasProperty("_Cutoff"));
    m.SetRenderQueue(2310);
    EXPECT_EQ(m.RenderQueue(), 2310);
    // A shader the catalogue does not know falls back to queue 2000 instead of failing.
    EXPECT_EQ(Material("Unknown/Shader").RenderQueue(), 2000);

    // Unknown shaders give none, with a warning; the first of a name stays.
    EXPECT_EQ(ShaderCatalog::GetInstance().Find("Unknown/Shader"), nullptr);
    // Adding a name twice does not replace the entry: the queue stays 3000, not 2500.
    ShaderCatalog::GetInstance().Add(std::make_shared<ShaderInfo>("Lorvik/Transparent", 2500));
    EXPECT_EQ(ShaderCatalog::GetInstance().QueueOf("Lorvik/Transparent"), 3000);
}

TEST(Materials, ACopyKeepsEveryProperty) {
    rendertest::RenderRig rig;
    auto tex = std::make_shared<PixelImage>(2, 2, PixelFormat::RGBA32, false, "tex_sky");
    Material m("Custom/Sky", "sky");
    m.SetRenderQueue(1000);
    m.SetFloat("_Exposure", 4.0f);
    m.SetInt("_Samples", 3);
    m.SetColour("_SunColor", {0.6f, 0.6f, 0.6f, 1.0f});
    m.SetVector("_v4LightDir", {0, 1, 0, 0});
    m.SetMatrix("_MatCastViewProj", glm::mat4(2.0f));
    m.SetMainTexture(tex);
    m.SetTextureScale("_MainTex", {0.25f, 0.25f});
    m.SetTextureOffset("_MainTex", {0.5f, 0.75f});
    // A texture may be given by name alone, with no image behind it. Its name must survive the
    // copy, while asking for the image gives null.
    m.SetTexture("_StarTex", std::string("tex_stars"));
    // Unlike the copy a renderer makes, a plain copy keeps the name without an "(Instance)"
    // suffix, as the description below shows.
    const Material copy(m);
    EXPECT_EQ(copy.Shader(), "Custom/Sky");
    EXPECT_EQ(copy.RenderQueue(), 1000);
    EXPECT_EQ(copy.GetFloat("_Exposure"), 4.0f);
    EXPECT_EQ(copy.GetInt("_Samples"), 3);
    EXPECT_EQ(copy.GetColour("_SunColor"), (Colour{0.6f, 0.6f, 0.6f, 1.0f}));
    EXPECT_EQ(copy.GetVector("_v4LightDir"), (Vector4{0, 1, 0, 0}));
    EXPECT_EQ(copy.GetMatrix("_MatCastViewProj"), glm::mat4(2.0f));
    // The pointers are equal: the copy shares the texture and does not duplicate its pixels.
    EXPECT_EQ(copy.MainTexture(), tex);
    EXPECT_EQ(copy.GetTextureScale("_MainTex"), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(copy.GetTextureOffset("_MainTex"), (Vector2{0.5f, 0.75f}));
    EXPECT_EQ(copy.GetTextureName("_StarTex"), "tex_stars");
    EXPECT_EQ(copy.GetTexture("_StarTex"), nullptr);  // known by name only
    // The description lists _Color as white although it was never set, and leaves out other
    // properties such as _Exposure and _StarTex. Code comparing these strings will not notice a
    // change in those.
    EXPECT_EQ(RenderRecorder::DescribeMaterial(copy), "sky shader=Custom/Sky queue=1000 _MainTex=tex_sky _Color=FFFFFFFF");
}

TEST(Materials, TheUiMaterialIsTheSameClass) {
    // Checked at compile time: a UiMaterial that became a separate or derived class would stop the
    // build here.
    static_assert(std::is_same_v<UiMaterial, Material>);
    UiMaterial m("Unlit/Transparent Colored", "atlas");
    m.SetMainTexture(std::string("atlas_tex"));
    EXPECT_EQ(m.MainTextureName(), "atlas_tex");
    // SetMainTexture stores under _MainTex, and a texture known by name only still counts as
    // present.
    EXPECT_TRUE(m.HasTexture("_MainTex"));
    EXPECT_FALSE(m.HasTexture("_Mask"));
}
