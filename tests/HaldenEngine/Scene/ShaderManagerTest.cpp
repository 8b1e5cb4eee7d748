// The shader manager: the shared-materials pack read once (first of a kind
// or shader name stays), the names of the kinds, and the set-up of a
// material for its kind with the scene's camera colours.

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Scene/CamBlendSkyBoxData.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/Material.h"
#include "tests/HaldenEngine/Entity/EntityTestSupport.h"

namespace {

// Hands the shader manager a small pack and a chosen camera block, then reads back which materials
// it kept and what UpdateMaterial wrote into them. The manager is one shared instance and its
// camera block source is static, so TearDown clears both and no pack or scene leaks into the next
// test. Scene() installs a source that answers with the given block. A test that never calls it
// runs with no scene at all, which UpdateMaterial treats differently from a scene whose block is
// null.
class ShaderManagerTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        ResourceHolderKinds::Register();
    }
    void TearDown() override {
        // The source may still hold a pointer to a block that lived in the test's body and is gone
        // by now, so it is dropped before anything can ask for it again.
        ShaderManager::SetCameraBlockSource(nullptr);
        ShaderManager::ResetInstance();
        EntityTest::TearDown();
    }
    // A scene whose camera block is the one given (null: still loading).
    void Scene(const CamBlendSkyBoxData* block) {
        // Only the pointer is captured, so the block must outlive the UpdateMaterial calls made
        // while this source is installed. Returning true says that a scene exists, even when the
        // pointer handed out is null.
        ShaderManager::SetCameraBlockSource([block](const CamBlendSkyBoxData*& out) {
            out = block;
            return true;
        });
    }
};

// The second Outline loses its kind to the first but is still found by its own shader name.
// LorvikDiffuse names a shader already taken, so the look-up by shader keeps the Outline material.
// Lower-case outline is no known kind, and not even its shader name finds it.
TEST_F(ShaderManagerTest, ThePackKeepsTheFirstOfAKindAndSkipsUnknownNames) {
    ShaderManager& mgr = ShaderManager::GetInstance();
    EXPECT_EQ(mgr.GetMaterial(ST_DIFFUSE), nullptr) << "before the pack is read";
    Model(7, R"("components": [{"type": "MaterialHolder", "settings": {"arrMaterials": [
        {"name": "Outline", "shader": "Lorvik/Outline"},
        {"name": "Outline", "shader": "Lorvik/Outline2"},
        {"name": "LorvikDiffuse", "shader": "Lorvik/Outline"},
        {"name": "outline", "shader": "Lorvik/Lower"}]}}])");
    // The order matters: the load is requested, Deliver brings the bundle in, and only then is the
    // pack handed to the manager.
    const std::shared_ptr<Resource> pack = ResourceManagerFactory::LoadResource(7u);
    Deliver();
    mgr.OnMaterialsLoaded(pack);
    ASSERT_TRUE(mgr.IsLoaded());
    ASSERT_NE(mgr.GetMaterial(ST_OUTLINE), nullptr);
    EXPECT_EQ(mgr.GetMaterial(ST_OUTLINE)->Shader(), "Lorvik/Outline");
    EXPECT_EQ(mgr.GetMaterialByShaderName("Lorvik/Outline"), mgr.GetMaterial(ST_OUTLINE)) << "the first of a shader";
    EXPECT_NE(mgr.GetMaterialByShaderName("Lorvik/Outline2"), nullptr);
    EXPECT_EQ(mgr.GetMaterialByShaderName("Lorvik/Lower"), nullptr) << "ST_MAX names are skipped";
    EXPECT_EQ(mgr.GetMaterial(ST_ORIGIN), nullptr);
    EXPECT_EQ(mgr.GetMaterial(ST_XRAY), nullptr);
}

// A name matches whole or not at all: a change of case, a trailing space and the empty string each
// give ST_MAX.
TEST_F(ShaderManagerTest, KindNamesAreExactAndCaseSensitive) {
    const std::pair<const char*, ShaderType> cases[] = {
        {"LorvikDiffuse", ST_DIFFUSE},   {"Outline", ST_OUTLINE},
        {"XRay", ST_XRAY},               {"LorvikToony", ST_TOONY},
        {"Dissolve", ST_DISSOLVE},       {"LorvikNoiseShader", ST_NOISE},
        {"Transparent", ST_TRANSPARENT}, {"LorvikToonyTransparent", ST_TOONYTRANSPARENT},
        {"LorvikPremultipliedMaskColored", ST_PREMULTIPLIEDMASK},
        {"xray", ST_MAX},                {"XRay ", ST_MAX},
        {"", ST_MAX},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(ShaderManager::GetShaderEnumTypeByName(name), type) << name;
}

TEST_F(ShaderManagerTest, EachKindGetsItsQueueColoursAndTiming) {
    CamBlendSkyBoxData block(nullptr);
    block.MainColor = {0.1f, 0.2f, 0.3f, 1.0f};
    block.RimColor = {0.4f, 0.5f, 0.6f, 1.0f};
    block.fPower = 2.5f;
    block.ShadowColor = {0.7f, 0.7f, 0.7f, 1.0f};
    block.HighLightColor = {0.9f, 0.8f, 0.7f, 1.0f};
    block.fCutOff = 0.35f;
    Scene(&block);
    // Frames run both before and after the load mark, so the time since the load is above zero and
    // differs from the total running time. A start time taken from the wrong one would not match.
    Frames(3);
    stage::FrameClock::GetInstance().MarkWorldLoaded();
    Frames(2);
    const float sinceLoad = stage::FrameClock::GetInstance().TimeSinceWorldLoad();
    ASSERT_GT(sinceLoad, 0.0f);
    const stage::Vector4 tint{1.0f, 0.0f, 0.0f, 0.5f};
    const stage::Colour red{1.0f, 0.0f, 0.0f, 0.5f};
    const std::pair<ShaderType, int> queues[] = {{ST_DIFFUSE, 2200}, {ST_OUTLINE, 2300},     {ST_XRAY, 2100},
                                                 {ST_TOONY, 2200},   {ST_NOISE, 2200},       {ST_DISSOLVE, 2310},
                                                 {ST_TRANSPARENT, 3000}, {ST_TOONYTRANSPARENT, 3000}};
    for (const auto& [type, queue] : queues) {
        stage::Material mat("Lorvik/Any");
        ShaderManager::UpdateMaterial(mat, type, tint, 0.25f);
        EXPECT_EQ(mat.RenderQueue(), queue) << type;
        const bool scene = type == ST_XRAY || type == ST_TOONY || type == ST_NOISE || type == ST_DISSOLVE ||
                           type == ST_TOONYTRANSPARENT;
        if (scene) {
            EXPECT_EQ(mat.GetColour("_Color"), block.MainColor) << type;
            EXPECT_EQ(mat.GetColour("_RimColor"), block.RimColor) << type;
            EXPECT_EQ(mat.GetFloat("_RimPower"), 2.5f) << type;
            EXPECT_EQ(mat.GetColour("_SColor"), block.ShadowColor) << type;
            EXPECT_EQ(mat.GetColour("_LColor"), block.HighLightColor) << type;
            EXPECT_EQ(mat.GetFloat("_Cutoff"), 0.35f) << type;
        }
        const bool timed = type == ST_DISSOLVE || type == ST_TOONYTRANSPARENT;
        // Absence is checked as well: a kind outside the two timed ones must not receive
        // _StartTime at all.
        EXPECT_EQ(mat.HasFloat("_StartTime"), timed) << type;
        if (timed) {
            // No frame passes between reading sinceLoad and the update, so the two floats can be
            // compared exactly.
            EXPECT_EQ(mat.GetFloat("_StartTime"), sinceLoad);
            EXPECT_EQ(mat.GetFloat("_Speed"), 0.25f);
        }
    }
    // One tint lands in a different property for each kind. Outline takes its _RimColor from the
    // tint, while the scene kinds checked above take theirs from the camera block.
    stage::Material diffuse, outline, xray, dissolve, other;
    ShaderManager::UpdateMaterial(diffuse, ST_DIFFUSE, tint, 1.0f);
    ShaderManager::UpdateMaterial(outline, ST_OUTLINE, tint, 1.0f);
    ShaderManager::UpdateMaterial(xray, ST_XRAY, tint, 1.0f);
    ShaderManager::UpdateMaterial(dissolve, ST_DISSOLVE, tint, 1.0f);
    ShaderManager::UpdateMaterial(other, ST_PREMULTIPLIEDMASK, tint, 1.0f);
    EXPECT_EQ(diffuse.MainColour(), red);
    EXPECT_EQ(outline.GetColour("_RimColor"), red);
    EXPECT_EQ(xray.GetColour("_XRayColor"), red);
    EXPECT_EQ(dissolve.GetColour("_DissColor"), red);
    EXPECT_EQ(other.RawRenderQueue(), stage::Material::kShaderQueue) << "other kinds are left alone";
}

TEST_F(ShaderManagerTest, SceneKindsWaitForTheSceneAndTransparentDoesNot) {
    stage::LogCapture log;
    stage::Material toony("Lorvik/Toony");
    // The same material goes through both refused calls, so the checks further down show that
    // neither of them touched its queue or properties.
    ShaderManager::UpdateMaterial(toony, ST_TOONY, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
    EXPECT_EQ(log.Count(), 0u) << "no scene at all: silently nothing";
    Scene(nullptr);
    ShaderManager::UpdateMaterial(toony, ST_TOONY, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
    // The whole list is compared, so the call with a null block adds exactly one line and the
    // earlier call without a scene added none.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"loading scene,envData null"}));
    EXPECT_EQ(toony.RawRenderQueue(), stage::Material::kShaderQueue);
    EXPECT_FALSE(toony.HasProperty("_RimPower"));
    ShaderManager::SetCameraBlockSource(nullptr);
    stage::Material glass;
    ShaderManager::UpdateMaterial(glass, ST_TRANSPARENT, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
    EXPECT_EQ(glass.RenderQueue(), 3000);
}

}  // namespace
