// CPU textures and the image codec: byte storage of float colours, the
// bottom-left origin against the top-down files (checked with Pillow), JPEG
// decoding and scaled blits, reading a render target back, and refusal of
// damaged or oversized input.

#include "RenderTestSupport.h"
#include "../TempDir.h"

#include "Stage/render/ImageCodec.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/VolumeTable.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

using namespace stage;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::string WriteFile(const stagetest::TempDir& dir, const std::string& name, const std::vector<std::uint8_t>& b) {
    return dir.Write(name, std::string(b.begin(), b.end())).string();
}

// "r g b a" lines of Pillow's reading of the points.
std::vector<Colour32> PilPixels(const std::string& file, const std::string& points) {
    std::istringstream in(rendertest::Images("pixels '" + file + "' " + points));
    std::vector<Colour32> out;
    int r, g, b, a;
    while (in >> r >> g >> b >> a) {
        out.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                       static_cast<std::uint8_t>(a)});
    }
    return out;
}

bool Near(Colour32 a, Colour32 b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace

TEST(Pixels, FloatColoursAreStoredAsBytesRoundedHalfToEven) {
    PixelImage img(2, 2);
    struct Case {
        float in;
        std::uint8_t byte;
    } cases[] = {{0.5f, 128}, {0.0f, 0}, {1.0f, 255}, {-0.25f, 0}, {2.0f, 255},
                 {std::numeric_limits<float>::quiet_NaN(), 0}, {127.5f / 255.0f, 128}, {1.0f / 255.0f, 1}};
    for (const auto& c : cases) {
        img.SetPixel(1, 1, {c.in, c.in, c.in, c.in});
        EXPECT_EQ(img.GetPixel32(1, 1).r, c.byte) << c.in;
        EXPECT_EQ(img.GetPixel(1, 1).r, static_cast<float>(c.byte) / 255.0f) << c.in;
    }
    // RGB24 keeps no alpha.
    PixelImage rgb(1, 1, PixelFormat::RGB24);
    rgb.SetPixel(0, 0, {0.2f, 0.4f, 0.6f, 0.0f});
    EXPECT_EQ(rgb.GetPixel(0, 0).a, 1.0f);
}

TEST(Pixels, BlocksWrapAndSamplesFollowTheEngine) {
    PixelImage img(4, 2);
    std::vector<Colour> block(4, Colour::Green());
    EXPECT_TRUE(img.SetPixels(1, 0, 2, 2, block));
    EXPECT_FALSE(img.SetPixels(3, 0, 2, 2, block));  // leaves the texture
    EXPECT_FALSE(img.SetPixels(0, 0, 1, 1, block));  // wrong count
    EXPECT_EQ(img.GetPixels(1, 1, 2, 1), (std::vector<Colour>(2, Colour::Green())));
    EXPECT_TRUE(img.GetPixels(3, 1, 2, 1).empty());
    EXPECT_EQ(img.GetPixel(5, 2), Colour::Green());  // repeat: (1, 0)
    img.SetWrap(TextureWrap::Clamp);
    EXPECT_EQ(img.GetPixel(5, 2), Colour::Clear());  // clamp: (3, 1)
    // Bilinear: half way between texel centres 0 (clear) and 1 (green).
    const Colour mid = img.GetPixelBilinear(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    // Apply counts uploads; a texture no longer readable refuses pixels.
    img.Apply();
    img.Apply(false, true);
    EXPECT_EQ(img.UploadCount(), 2);
    EXPECT_FALSE(img.IsReadable());
    EXPECT_TRUE(img.GetPixels().empty());
    EXPECT_FALSE(img.SetPixels(block));
}

TEST(Pixels, PixelZeroZeroIsTheBottomLeftPixelOfThePng) {
    stagetest::TempDir dir;
    PixelImage img(3, 2);
    img.SetPixel(0, 0, Colour::Red());
    img.SetPixel(2, 1, Colour::Blue());
    const std::string file = WriteFile(dir, "a.png", img.EncodeToPng());
    EXPECT_EQ(rendertest::Images("info '" + file + "'"), "PNG 3 2 RGBA\n");
    const auto px = PilPixels(file, "0,1 2,0 1,0");
    ASSERT_EQ(px.size(), 3u);
    EXPECT_EQ(px[0], (Colour32{255, 0, 0, 255}));  // (0, height - 1) from the top
    EXPECT_EQ(px[1], (Colour32{0, 0, 255, 255}));
    EXPECT_EQ(px[2], (Colour32{0, 0, 0, 0}));
    // An RGB24 texture writes an RGB PNG; both decode back exactly.
    PixelImage rgb(3, 2, PixelFormat::RGB24);
    rgb.SetPixels32(img.GetPixels32());
    EXPECT_EQ(rendertest::Images("info '" + WriteFile(dir, "b.png", rgb.EncodeToPng()) + "'"), "PNG 3 2 RGB\n");
    auto back = PixelImage::Decode(img.EncodeToPng(), "back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixels32(), img.GetPixels32());
    // A JPEG of it is a JPEG of that size.
    EXPECT_EQ(rendertest::Images("info '" + WriteFile(dir, "c.jpg", img.EncodeToJpeg()) + "'"), "JPEG 3 2 RGB\n");
}

TEST(Pixels, APillowJpegDecodesAndBlitsScaledWithItsCornersKept) {
    stagetest::TempDir dir;
    const auto file = (dir / "q.jpg").string();
    rendertest::Images("quadrant-jpeg '" + file + "' 128");
    const std::string bytes = stagetest::ReadFile(file);
    auto img = PixelImage::Decode(Bytes(bytes), "fog");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->Width(), 128);
    EXPECT_EQ(img->Height(), 128);
    EXPECT_EQ(img->Format(), PixelFormat::RGB24);
    // Red was drawn at the top-left: row 127 here.
    EXPECT_TRUE(Near(img->GetPixel32(0, 127), {255, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(img->GetPixel32(0, 0), {0, 0, 255, 255}, 8));
    EXPECT_TRUE(Near(img->GetPixel32(127, 0), {255, 255, 255, 255}, 8));

    img->SetWrap(TextureWrap::Clamp);
    RenderTarget target(256, 256);
    RenderTarget::Blit(*img, &target);
    EXPECT_EQ(target.Grid().At(0, 0), img->GetPixel32(0, 0));
    EXPECT_EQ(target.Grid().At(255, 0), img->GetPixel32(127, 0));
    EXPECT_EQ(target.Grid().At(0, 255), img->GetPixel32(0, 127));
    EXPECT_EQ(target.Grid().At(255, 255), img->GetPixel32(127, 127));
    EXPECT_TRUE(Near(target.Grid().At(64, 64), {0, 0, 255, 255}, 8));  // filled, not only the corner
    EXPECT_EQ(target.LastBlit().source, "fog");
}

TEST(Pixels, ReadingTheActiveTargetCopiesItsPixels) {
    auto target = std::make_shared<RenderTarget>(4, 4);
    target->Clear(Colour::Black());
    target->Grid().At(1, 2) = Colour32{10, 20, 30, 0};
    PixelImage img(6, 6, PixelFormat::ARGB32);
    EXPECT_FALSE(img.ReadPixels({0, 0, 4, 4}, 0, 0));  // nothing active
    RenderTarget::SetActive(target);
    EXPECT_TRUE(img.ReadPixels({0, 0, 4, 4}, 2, 1));
    RenderTarget::SetActive(nullptr);
    EXPECT_EQ(img.GetPixel32(3, 3), (Colour32{10, 20, 30, 0}));
    EXPECT_EQ(img.GetPixel32(2, 1), (Colour32{0, 0, 0, 255}));
    EXPECT_EQ(img.GetPixel32(1, 1), (Colour32{0, 0, 0, 0}));   // left of the block
    EXPECT_EQ(img.GetPixel32(5, 4), (Colour32{0, 0, 0, 255}));  // inside, clipped at 6
}

TEST(Pixels, DamagedOrOversizedImagesFailWithAReasonAndWriteNothing) {
    PixelImage good(16, 16);
    good.SetPixel(3, 3, Colour::Red());
    const auto png = good.EncodeToPng();
    // A PNG header claiming 100,000 x 100,000.
    std::vector<std::uint8_t> huge(png.begin(), png.begin() + 33);
    for (int i : {16, 20}) {
        huge[i] = 0x00;
        huge[i + 1] = 0x01;
        huge[i + 2] = 0x86;
        huge[i + 3] = 0xA0;
    }
    std::vector<std::uint8_t> random(4096);
    std::mt19937 gen(7);
    for (auto& b : random) b = static_cast<std::uint8_t>(gen());
    std::vector<std::uint8_t> fakeJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
    // The decoder of libstb-dev checks no checksums and would grow its
    // buffer to a chunk's claimed length before reading: both are refused.
    std::vector<std::uint8_t> flipped = png;
    flipped[33 + 8 + 2] ^= 0x40;  // a byte of the image data
    std::vector<std::uint8_t> emptyData(png.begin(), png.begin() + 33);
    const std::uint8_t idat[] = {'I', 'D', 'A', 'T'};
    const auto crc = static_cast<std::uint32_t>(crc32(0, idat, 4));
    emptyData.insert(emptyData.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T', static_cast<std::uint8_t>(crc >> 24),
                                       static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 8),
                                       static_cast<std::uint8_t>(crc)});
    emptyData.insert(emptyData.end(), png.begin() + 33, png.end());
    std::vector<std::uint8_t> claims(png.begin(), png.begin() + 33);
    claims.insert(claims.end(), {0x7F, 0xFF, 0xFF, 0xF0, 'I', 'D', 'A', 'T', 0x78, 0x9C});
    const struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"truncated", std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), "damaged"},
        {"huge", huge, "exceeds the limit"},
        {"empty", {}, "empty input"},
        {"random", random, "not a PNG or JPEG"},
        {"jpeg header only", fakeJpeg, "damaged"},
        {"checksum", flipped, "chunk IDAT fails its checksum"},
        {"claimed length", claims, "chunk IDAT runs past the end"},
        {"empty image data", emptyData, "an empty image-data chunk"},
    };
    for (const auto& c : cases) {
        const auto d = ImageCodec::Decode(c.bytes);
        EXPECT_FALSE(d) << c.what;
        EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.what << ": " << d.error;
        PixelImage target(2, 2);
        target.SetPixel(0, 0, Colour::Green());
        EXPECT_FALSE(target.LoadImage(c.bytes)) << c.what;
        EXPECT_EQ(target.Width(), 2);
        EXPECT_EQ(target.GetPixel(0, 0), Colour::Green()) << c.what;
    }
    // A caller may lower the limits.
    EXPECT_FALSE(ImageCodec::Decode(png, {8, 1000}));
    EXPECT_FALSE(ImageCodec::Decode(png, {64, 255}));
    EXPECT_TRUE(ImageCodec::Decode(png, {16, 256}));
}

TEST(Pixels, AJpegHuffmanTableOfMoreThan256SymbolsIsRefusedBeforeDecoding) {
    // The decoder of libstb-dev 2.27 writes past its 257-entry size table on
    // such a segment (found by the fuzz harness); the segment walk refuses it.
    auto jpeg = [](std::uint8_t count) {
        std::vector<std::uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46};  // SOI, a short APP0
        b.insert(b.end(), {0x12, 0x34, 0x00, 0xFF});  // padding, which the decoder looks past
        const std::size_t symbols = 16u * count;
        const std::size_t length = 2 + 17 + symbols;
        b.insert(b.end(), {0xFF, 0xC4, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 0x00});
        b.insert(b.end(), 16, count);
        b.insert(b.end(), symbols, 0x01);
        b.insert(b.end(), {0xFF, 0xD9});
        return b;
    };
    const auto bad = ImageCodec::Decode(jpeg(20));
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.error.find("320 symbols"), std::string::npos) << bad.error;
    // A sound table passes the walk, and the decoder then finds no frame.
    const auto sound = ImageCodec::Decode(jpeg(10));
    EXPECT_FALSE(sound);
    EXPECT_EQ(sound.error.find("Huffman"), std::string::npos) << sound.error;
}

TEST(Pixels, AVolumeTableKeepsItsCellsInOrder) {
    VolumeTable lut(2, 2, 2);
    std::vector<Colour> cells;
    for (int z = 0; z < 2; ++z) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) cells.push_back({x * 1.0f, y * 1.0f, z * 1.0f, 1.0f});
        }
    }
    EXPECT_TRUE(lut.SetPixels(cells));
    EXPECT_FALSE(lut.SetPixels(std::vector<Colour>(3)));
    EXPECT_EQ(lut.GetPixel(1, 0, 1), (Colour{1, 0, 1, 1}));
    EXPECT_EQ(lut.GetPixels(), cells);
    lut.Apply();
    EXPECT_EQ(lut.UploadCount(), 1);
}
