// Colour grading: the strip to 3D table conversion, the identity table, the
// frame drawn through the grading material, and the device without 3D
// textures or image effects.

#include "HaldenEngine/Scene/ColorGrading.h"

#include <gtest/gtest.h>

#include <memory>

#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderCapabilities.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/render/VolumeTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

constexpr const char* kShader = "Hidden/ColorGrading";

// A strip whose pixel (column, row) holds (column / 255, row / 255, 0.5).
std::shared_ptr<stage::PixelImage> Strip(int width, int height) {
    // 256 columns fill the range of an 8-bit channel exactly, so each column and row keeps its own
    // value and a table cell can be traced back to its source pixel.
    auto strip = std::make_shared<stage::PixelImage>(width, height, stage::PixelFormat::RGBA32, false, "strip");
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            strip->SetPixel(col, row, stage::Colour{col / 255.0f, row / 255.0f, 0.5f, 1.0f});
        }
    }
    return strip;
}

class ColorGradingTest : public ::testing::Test {
protected:
    // The shader has to be in the catalogue before a test attaches the component, which is off
    // when its shader is missing. A solid background with nothing in view makes each pixel of the
    // frame a known colour.
    void SetUp() override {
        stage::ShaderCatalog::GetInstance().Add(std::make_shared<stage::ShaderInfo>(kShader));
        camera = stage::RenderBuilders::Camera(fx.GetWorld(), {0, 0, 0}, {0, 0, 1}, false);
        target = std::make_shared<stage::RenderTarget>(4, 4);
        camera->SetTarget(target);
        camera->SetClearMode(stage::ClearMode::SolidColour);
        camera->SetBackground(stage::Colour{0.2f, 0.4f, 0.6f, 1.0f});
    }
    // The tests change process-wide capabilities such as colour space and 3D texture support.
    // Without these resets the changes would carry over into the tests that run next.
    void TearDown() override {
        stage::ShaderCatalog::ResetInstance();
        stage::RenderCapabilities::ResetInstance();
        stage::RenderTarget::ResetShared();
    }
    // The shader name is set before the component is attached, because attaching already decides
    // whether it is enabled: the last test reads Enabled() without a step in between. Each call
    // adds another component to the same camera node.
    ColorGrading* Grading(const std::string& shader = kShader) {
        stage::SceneNode* node = camera->Node();
        auto grading = std::make_shared<ColorGrading>();
        grading->shader = shader;
        return static_cast<ColorGrading*>(node->AttachComponent(grading));
    }

    stage::WorldFixture fx;
    stage::CameraView* camera = nullptr;
    std::shared_ptr<stage::RenderTarget> target;
};

TEST_F(ColorGradingTest, AStripOfSixteenSlicesGivesASixteenCubedTableWithItsRowsTurned) {
    ColorGrading* grading = Grading();
    // A strip is valid when its width is the square of its height: 16 * 16 = 256 gives 16 slices
    // of 16 by 16, side by side.
    grading->Convert(Strip(256, 16).get(), "Assets/lut.png");
    const auto& table = grading->converted3DLut;
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Width(), 16);
    EXPECT_EQ(table->Depth(), 16);
    EXPECT_FALSE(table->HasMipMaps());
    EXPECT_EQ(grading->basedOnTempTex, "Assets/lut.png");
    struct Cell {
        int x, y, z;
    };
    // Cell (3, 5, 7) comes from column 7 * 16 + 3 = 115 and row 15 - 5 = 10: z picks the slice,
    // and y is counted from the other end of the strip.
    for (const Cell& c : {Cell{0, 0, 0}, Cell{3, 5, 7}, Cell{15, 15, 15}, Cell{15, 0, 2}}) {
        const stage::Colour got = table->GetPixel(c.x, c.y, c.z);
        EXPECT_NEAR(got.r, (c.z * 16 + c.x) / 255.0f, 1e-6f) << c.x << c.y << c.z;
        EXPECT_NEAR(got.g, (15 - c.y) / 255.0f, 1e-6f) << c.x << c.y << c.z;
    }
}

TEST_F(ColorGradingTest, AnInvalidStripIsRefusedAndTheIdentityTableDrawsTheSameFrame) {
    ColorGrading* grading = Grading();
    // 15 rows would need 15 * 15 = 225 columns, so this strip is refused. The step then falls back
    // to a 16-sided identity table with an empty source name.
    grading->lutTexture = Strip(256, 15);
    stage::LogCapture capture;
    fx.Step();
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "The given 2D texture strip cannot be used as a 3D LUT."));
    ASSERT_TRUE(grading->converted3DLut);
    EXPECT_EQ(grading->converted3DLut->Width(), 16);
    EXPECT_EQ(grading->basedOnTempTex, "");
    EXPECT_EQ(grading->converted3DLut->GetPixel(15, 0, 5).r, 1.0f);
    // 5 / 15 is cell 5 of 0 to 15 spread over 0 to 1. The tolerance is one step of an 8-bit
    // channel.
    EXPECT_NEAR(grading->converted3DLut->GetPixel(15, 0, 5).b, 5.0f / 15.0f, 1.0f / 255.0f);
    const auto& m = grading->material();
    // The scale is 15 / 16 and the offset 1 / 32. They map 0 to 1/32 and 1 to 31/32, the centres
    // of the first and last cells, so the table is not sampled past its outer cells.
    EXPECT_EQ(m->GetFloat("_Scale"), 0.9375f);
    EXPECT_EQ(m->GetFloat("_Offset"), 0.03125f);
    EXPECT_EQ(m->GetTexture("_ClutTex"), grading->converted3DLut);
    EXPECT_EQ(grading->converted3DLut->Wrap(), stage::TextureWrap::Clamp);
    EXPECT_EQ(target->LastBlit().material, m);
    EXPECT_EQ(target->LastBlit().pass, 0);
    EXPECT_EQ(target->Grid().At(1, 1), (stage::Colour{0.2f, 0.4f, 0.6f, 1.0f}.ToColour32()));

    // The colour space is looked up for each frame: linear moves the same component from pass 0 to
    // pass 1.
    stage::RenderCapabilities::GetInstance().colourSpace = stage::ColourSpace::Linear;
    fx.Step();
    EXPECT_EQ(target->LastBlit().pass, 1);

    grading->Convert(nullptr, "");
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error,
                                 "Couldn't color correct with 3D LUT texture. Image Effect will be disabled."));
}

TEST_F(ColorGradingTest, WithoutThreeDTexturesTheFrameIsCopiedAndWithoutEffectsTheComponentIsOff) {
    // Missing 3D texture support does not turn the component off. It stays enabled, builds no
    // table and copies the frame without a material.
    stage::RenderCapabilities::GetInstance().supports3DTextures = false;
    ColorGrading* grading = Grading();
    EXPECT_TRUE(grading->Enabled());
    fx.Step();
    EXPECT_FALSE(grading->converted3DLut);
    EXPECT_EQ(target->LastBlit().material, nullptr);
    EXPECT_EQ(target->Grid().At(0, 0), (stage::Colour{0.2f, 0.4f, 0.6f, 1.0f}.ToColour32()));

    EXPECT_FALSE(Grading("Missing/Shader")->Enabled());
    // The shader is registered this time, so the missing support for image effects alone turns the
    // component off.
    stage::RenderCapabilities::GetInstance().supportsImageEffects = false;
    EXPECT_FALSE(Grading()->Enabled());
}

}  // namespace
