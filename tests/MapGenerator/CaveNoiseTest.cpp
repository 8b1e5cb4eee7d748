// Noise fields and tile details.

#include "CaveTestSupport.h"

#include "MapGenerator/Noise.h"
#include "MapGenerator/TilesDetail.h"
#include "Stage/core/LogSink.h"
#include "tests/TestPaths.h"

#include <sstream>

namespace {

using cavetest::CaveTest;

TEST_F(CaveTest, RandomNoiseEqualsTheWrappingIntegerModel) {
    // The points cover negative coordinates and products far beyond 32 bits. (57, -1) folds to 57
    // - 57 = 0 and must give the same value as (0, 0).
    const std::vector<std::pair<int, int>> points = {{0, 0}, {1, 0}, {0, 1}, {57, -1}, {-3, 9}, {123456, 789}, {-2147483647, 5}};
    std::ostringstream script;
    // Python integers do not wrap, so each step is masked to 32 bits by hand, and packing as a
    // 4-byte float rounds where the C++ code would. For (0, 0) the hash is 1376312589; divided by
    // 1073741824 it is about 1.2818, and the noise is about -0.2818.
    script << "import struct\nM=0xffffffff\nfor x,y in [";
    for (const auto& [x, y] : points) script << "(" << x << "," << y << "),";
    script << "]:\n n=(x+57*y)&M\n n=((n<<13)&M)^n\n h=((n*((n*n*15731+789221)&M)+1376312589)&M)&0x7fffffff\n"
           << " f=struct.unpack('f',struct.pack('f',float(h)))[0]\n"
           << " print(repr(struct.unpack('f',struct.pack('f',1.0-struct.unpack('f',struct.pack('f',f/1073741824.0))[0]))[0]))\n";
    const std::string path = ::testing::TempDir() + "cave_noise.py";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(script.str().c_str(), f);
        std::fclose(f);
    }
    std::string out;
    if (FILE* p = ::popen((std::string(TERVALO_PYTHON) + " " + path).c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    std::istringstream lines(out);
    for (const auto& [x, y] : points) {
        double reference = 0;
        // Fails with the script's output in the message if Python did not run or printed too few
        // lines.
        ASSERT_TRUE(lines >> reference) << out;
        const float v = Noise::RandomNoise2D(x, y);
        EXPECT_EQ(static_cast<double>(v), reference) << x << "," << y;
        // The hash keeps 31 bits, so the quotient runs from 0 to 2 and the result stays within -1
        // and 1.
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_FLOAT_EQ(Noise::Fade(0.5f), 0.5f);
    // The curve is 6t^5 - 15t^4 + 10t^3; at 0.25 that is 0.005859375 - 0.05859375 + 0.15625 =
    // 0.103515625.
    EXPECT_FLOAT_EQ(Noise::Fade(0.25f), 0.103515625f);
    const float smooth = Noise::SmoothRandomNoise2D(3, 4);
    // Corners weigh 1/16, sides 1/8 and the centre 1/4. Together that is 4/16 + 4/8 + 1/4 = 1, so
    // smoothing does not change the overall level.
    const float byHand = (Noise::RandomNoise2D(2, 3) + Noise::RandomNoise2D(4, 3) + Noise::RandomNoise2D(2, 5) +
                          Noise::RandomNoise2D(4, 5)) / 16.0f +
                         (Noise::RandomNoise2D(2, 4) + Noise::RandomNoise2D(4, 4) + Noise::RandomNoise2D(3, 3) +
                          Noise::RandomNoise2D(3, 5)) / 8.0f +
                         Noise::RandomNoise2D(3, 4) / 4.0f;
    EXPECT_FLOAT_EQ(smooth, byHand);
}

TEST_F(CaveTest, BrushNoiseSkipsWallAndExpansionSquares) {
    // Two squares under a 4 x 2 field: columns 0 and 1 read square 0, and columns 2 and 3 read
    // square 1.
    Array2D<std::int32_t> configuration(2, 1);
    configuration.At(0, 0) = 0;
    configuration.At(1, 0) = 1000;
    const Array2D<float> filtered = Noise::CalcNoise(4, 2, 0.3f, 0.7f, 4.0f, configuration, true);
    for (float v : filtered.Data()) EXPECT_EQ(v, 0.0f);
    // The same call without the filter shows that the zeros above come from the configuration and
    // not from the noise itself.
    const Array2D<float> all = Noise::CalcNoise(4, 2, 0.3f, 0.7f, 4.0f, configuration, false);
    for (float v : all.Data()) EXPECT_NE(v, 0.0f);
}

TEST_F(CaveTest, OctaveNoiseNormalisesOverARangeWithTheZeros) {
    Array2D<std::int32_t> configuration(2, 2);
    for (auto& c : configuration.Data()) c = 15;
    configuration.At(1, 1) = 0;
    const Array2D<float> zero = Noise::GenerateNoiseMap(4, 4, 0, 10.0f, 0, 0.5f, 2.0f, {0, 0}, configuration);
    for (float v : zero.Data()) EXPECT_EQ(v, 0.0f);
    // The scale is 0 in this call, and the result must still be within range.
    const Array2D<float> noise = Noise::GenerateNoiseMap(4, 4, 0, 0.0f, 3, 0.5f, 2.0f, {0, 0}, configuration);
    float lo = 1, hi = 0;
    // Only the samples of square (0, 0) are looked at. (3, 3) belongs to square (1, 1), which is
    // all wall, and must stay 0 through the normalising.
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            lo = std::min(lo, noise.At(x, y));
            hi = std::max(hi, noise.At(x, y));
        }
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_EQ(noise.At(3, 3), 0.0f);
}

TEST_F(CaveTest, ChannelFillOutsideTheFourChannelsChangesNothing) {
    stage::PixelImage texture(2, 3);
    texture.SetPixel(1, 1, stage::Colour{0.2f, 0.4f, 0.6f, 0.8f});
    const auto before = texture.GetPixels32();
    stage::LogCapture log;
    Noise::CalcNoiseRGB(4, texture, 0, 0, 1);
    EXPECT_EQ(texture.GetPixels32(), before);
    // Channel 4 does not exist, and the error comes once for each of the 2 x 3 pixels.
    EXPECT_EQ(log.Count(), 6u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "iRGB out bound "));
    Noise::CalcNoiseRGB(1, texture, 0.5f, 0.5f, 3);
    // Pixels are stored row by row, so (1, 1) in a texture 2 wide is entry 1 * 2 + 1 = 3.
    EXPECT_EQ(texture.GetPixel32(1, 1).r, before[3].r) << "the other channels stay";
}

TEST_F(CaveTest, SplitGivesFlatPiecesOnThirds) {
    TilesDetail detail;
    // The corners come top-left, top-right, bottom-left, bottom-right, each with a height of its
    // own from 1 to 4. All the pieces end up at 1, so the height is taken from the first corner
    // and not blended.
    detail.Split({stage::Vector3{0, 1, 3}, stage::Vector3{3, 2, 3}, stage::Vector3{0, 3, 0}, stage::Vector3{3, 4, 0}},
                 {stage::Vector2{0, 1}, stage::Vector2{1, 1}, stage::Vector2{0, 0}, stage::Vector2{1, 0}}, 3);
    ASSERT_EQ(detail.m_Splits.Data().size(), 9u);
    const MultiLayerTile& last = detail.m_Splits.At(2, 2);
    EXPECT_FLOAT_EQ(last.vertices[3].x, 3.0f);
    EXPECT_FLOAT_EQ(last.vertices[3].z, 0.0f);
    // Pieces count from the top-left, so the middle one starts a third in from the left, x = 1,
    // and a third down from the top, z = 3 - 1 = 2.
    EXPECT_FLOAT_EQ(detail.m_Splits.At(1, 1).vertices[0].x, 1.0f);
    EXPECT_FLOAT_EQ(detail.m_Splits.At(1, 1).vertices[0].z, 2.0f);
    for (const auto& piece : detail.m_Splits.Data()) {
        for (const auto& v : piece.vertices) EXPECT_EQ(v.y, 1.0f);
    }
}

// Counts the halvings on the longest way down. A left or right child is one level deeper, while a
// branch is counted from the level of the segment it leaves. A segment without children gives 0.
int Depth(const Noise::LightningSegment& s) {
    int d = 0;
    if (s.LeftChild) d = std::max(d, 1 + Depth(*s.LeftChild));
    if (s.RightChild) d = std::max(d, 1 + Depth(*s.RightChild));
    if (s.Branch) d = std::max(d, Depth(*s.Branch));
    return d;
}

TEST_F(CaveTest, LightningEndsAtTheMaximumDepth) {
    Noise::LightningSegment root({0, 0, 0}, {0, 10, 0});
    Noise::GetFractcalLightning(root, 0, 4, 0.5f, {-1, 1}, stage::vec::Up, stage::vec::Forward, stage::vec::Right, 0.3f);
    // Segments at depths 0 to 4 are still split, the maximum included, so there is one level more
    // than the limit of 4.
    EXPECT_EQ(Depth(root), 5);
}

}  // namespace
