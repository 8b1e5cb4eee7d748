/*
 * Fills grids and images with noise from two sources: the library's Perlin function and a
 * hash-based noise built here in layers, where octaves are summed from blended, smoothed lattice
 * values. The grid functions consult a configuration of half their resolution to decide which
 * cells get noise. The image functions work on a pixel copy and write it back at the end. The
 * lightning builder is separate: it grows a tree of segments in place, drawing from the shared
 * chance source.
 */
#include "MapGenerator/Noise.h"

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/math/Noise.h"
#include "Stage/runtime/FloatMath.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Each configuration entry covers two by two cells, so cells 6 and 7 both read entry 3. With 10
// entries cell 20 is already outside. Only the upper bounds are tested because the callers count
// up from zero, and value is left untouched on failure.
bool InSquare(const Array2D<std::int32_t>& configuration, std::int32_t x, std::int32_t y, std::int32_t& value) {
    const std::int32_t sx = x / 2;
    const std::int32_t sy = y / 2;
    if (sx >= configuration.GetLength(0) || sy >= configuration.GetLength(1)) return false;
    value = configuration.At(sx, sy);
    return true;
}

}  // namespace

Array2D<float> Noise::CalcNoise(std::int32_t iWidth, std::int32_t iHeight, float xOffset, float yOffset, float scale,
                                const Array2D<std::int32_t>& configuration, bool bFilte) {
    // An empty grid for a size of zero or less.
    if (iWidth <= 0 || iHeight <= 0) return {};
    Array2D<float> noise(iWidth, iHeight);
    for (std::int32_t y = 0; y < iHeight; ++y) {
        for (std::int32_t x = 0; x < iWidth; ++x) {
            std::int32_t value = 0;
            if (bFilte && (!InSquare(configuration, x, y, value) || value < 1 || value > 15)) continue;
            // Positions are divided by the grid size, so scale is the span of noise covered
            // whatever the resolution: x = 50 of 100 with scale 4 and offset 1 samples at 3.
            noise.At(x, y) = stage::Noise::Perlin(static_cast<float>(x) / static_cast<float>(iWidth) * scale + xOffset,
                                                  static_cast<float>(y) / static_cast<float>(iHeight) * scale + yOffset);
        }
    }
    return noise;
}

Array2D<float> Noise::GenerateNoiseMap(std::int32_t mapWidth, std::int32_t mapHeight, std::int32_t, float scale,
                                       std::int32_t octaves, float persistance, float lacunarity,
                                       const stage::Vector2& offset, const Array2D<std::int32_t>& configuration) {
    if (mapWidth <= 0 || mapHeight <= 0) return {};
    // Calls within one rendered frame start from the same seed and so draw the same offsets.
    stage::ChanceSource prng(static_cast<std::uint32_t>(stage::FrameClock::GetInstance().RenderedFrameCount()));
    std::vector<stage::Vector2> octaveOffsets;
    for (std::int32_t i = 0; i < octaves; ++i) {
        // Separate statements fix the order of the draws, x before y; as arguments of one call
        // their order would be unspecified.
        const float ox = offset.x + static_cast<float>(prng.Range(-100000, 100000));
        const float oy = offset.y + static_cast<float>(prng.Range(-100000, 100000));
        octaveOffsets.push_back({ox, oy});
    }
    // Scale is a divisor below, so zero and negative values are replaced by a tiny positive one.
    if (scale <= 0.0f) scale = 0.0001f;
    // Subtracting the half size makes a change of scale zoom about the middle of the map. The
    // halving is in whole cells: a width of 51 gives 25.
    const float hw = static_cast<float>(mapWidth / 2);
    const float hh = static_cast<float>(mapHeight / 2);
    Array2D<float> noise(mapWidth, mapHeight);
    float maxNoise = std::numeric_limits<float>::lowest();
    float minNoise = std::numeric_limits<float>::max();
    for (std::int32_t y = 0; y < mapHeight; ++y) {
        for (std::int32_t x = 0; x < mapWidth; ++x) {
            std::int32_t value = 0;
            float height = 0.0f;
            // Only squares of value 15 are sampled; the other cells, and the whole map when there
            // are no octaves, keep height 0.
            if (InSquare(configuration, x, y, value) && value == 15 && octaves >= 1) {
                float amplitude = 1.0f;
                float frequency = 1.0f;
                for (const stage::Vector2& o : octaveOffsets) {
                    const float sx = (static_cast<float>(x) - hw) / scale * frequency + o.x;
                    const float sy = (static_cast<float>(y) - hh) / scale * frequency + o.y;
                    // Perlin's range of about 0 to 1 is stretched to -1 to 1, so an octave can
                    // lower the height as well as raise it.
                    height += (stage::Noise::Perlin(sx, sy) * 2.0f - 1.0f) * amplitude;
                    amplitude *= persistance;
                    frequency *= lacunarity;
                }
            }
            noise.At(x, y) = height;
            // The zeros of the non-floor squares count too.
            if (height > maxNoise) {
                maxNoise = height;
            } else if (height < minNoise) {
                minNoise = height;
            }
        }
    }
    // A second pass, since the range is known only after the whole map has been visited. With a
    // range of -0.5 to 1.5 a height of 1.0 becomes 0.75.
    for (std::int32_t y = 0; y < mapHeight; ++y) {
        for (std::int32_t x = 0; x < mapWidth; ++x) {
            std::int32_t value = 0;
            if (!InSquare(configuration, x, y, value) || value != 15) continue;
            const float t = maxNoise == minNoise ? 0.0f : (noise.At(x, y) - minNoise) / (maxNoise - minNoise);
            noise.At(x, y) = std::clamp(t, 0.0f, 1.0f);
        }
    }
    return noise;
}

// Replaces one channel and keeps the other three, so several calls can pack different noise into
// one image. A channel index outside 0 to 3 logs an error for each pixel and changes no colour.
void Noise::CalcNoiseRGB(std::int32_t iRGBA, stage::PixelImage& texture, float xOffset, float yOffset, float scale) {
    std::vector<stage::Colour> pixels = texture.GetPixels();
    const int w = texture.Width();
    const int h = texture.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (iRGBA < 0 || iRGBA > 3) {
                stage::LogSink::Write(stage::LogLevel::Error, "iRGB out bound ");
                continue;
            }
            const float v = stage::Noise::Perlin(static_cast<float>(x) / static_cast<float>(w) * scale + xOffset,
                                                 static_cast<float>(y) / static_cast<float>(h) * scale + yOffset);
            stage::Colour& c = pixels[static_cast<std::size_t>(y * w + x)];
            float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
            *channels[iRGBA] = v;
        }
    }
    // The pixels were edited in a copy, so without this the texture would keep its old colours.
    texture.SetPixels(pixels);
    texture.Apply();
}

void Noise::CreatePerlinNoise(stage::PixelImage& texture, float frequency, const stage::Vector2& seed) {
    const int w = texture.Width();
    const int h = texture.Height();
    std::vector<stage::Colour> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float v = PerlinNoise2D(4, 1.0f, seed.x + static_cast<float>(y) / static_cast<float>(w) * frequency,
                                          seed.y + static_cast<float>(x) / static_cast<float>(h) * frequency);
            // Shifts noise centred on 0 to be centred on 0.5: -1 gives 0 and 1 gives 1.
            const float c = 0.5f * v + 0.5f;
            pixels[static_cast<std::size_t>(y * w + x)] = stage::Colour{c, 0.0f, 0.0f, c};
        }
    }
    texture.SetPixels(pixels);
    texture.Apply();
}

// Each octave doubles the frequency and halves the weight. The sum is not normalised: four octaves
// can reach 1 + 0.5 + 0.25 + 0.125 = 1.875 in size.
float Noise::PerlinNoise2D(std::int32_t octaves, float, float x, float y) {
    float total = 0.0f;
    float amplitude = 1.0f;
    float frequency = 1.0f;
    for (std::int32_t p = 0; p < octaves; ++p) {
        total += amplitude * InterpolateNoise2D(frequency * x, frequency * y);
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    return total;
}

float Noise::InterpolateNoise2D(float x, float y) {
    // For coordinates from zero up, truncation gives the lower lattice corner and a fraction below
    // 1: 2.25 gives corner 2 and 0.25. Fade flattens the blend at both ends, so the slope does not
    // jump at lattice lines.
    const std::int32_t ix = static_cast<std::int32_t>(x);
    const std::int32_t iy = static_cast<std::int32_t>(y);
    const float fx = Fade(x - static_cast<float>(ix));
    const float fy = Fade(y - static_cast<float>(iy));
    const float v1 = SmoothRandomNoise2D(ix, iy);
    const float v2 = SmoothRandomNoise2D(ix + 1, iy);
    const float v3 = SmoothRandomNoise2D(ix, iy + 1);
    const float v4 = SmoothRandomNoise2D(ix + 1, iy + 1);
    const float i1 = fx * v2 + (1.0f - fx) * v1;
    const float i2 = fx * v4 + (1.0f - fx) * v3;
    return fy * i2 + (1.0f - fy) * i1;
}

// The nine weights add up to 1 (4/16 + 4/8 + 1/4), so smoothing keeps the range of RandomNoise2D.
float Noise::SmoothRandomNoise2D(std::int32_t x, std::int32_t y) {
    const float corners = (RandomNoise2D(x - 1, y - 1) + RandomNoise2D(x + 1, y - 1) + RandomNoise2D(x - 1, y + 1) +
                           RandomNoise2D(x + 1, y + 1)) /
                          16.0f;
    const float sides =
        (RandomNoise2D(x - 1, y) + RandomNoise2D(x + 1, y) + RandomNoise2D(x, y - 1) + RandomNoise2D(x, y + 1)) / 8.0f;
    return corners + sides + RandomNoise2D(x, y) / 4.0f;
}

float Noise::RandomNoise2D(std::int32_t x, std::int32_t y) {
    // Unsigned arithmetic, because the products are meant to wrap and signed overflow would be
    // undefined. Negative coordinates are therefore valid input.
    std::uint32_t n = static_cast<std::uint32_t>(x) + 57u * static_cast<std::uint32_t>(y);
    n = (n << 13) ^ n;
    // Clearing the top bit keeps the signed cast non-negative. Dividing by 2^30 then gives 0 to 2,
    // and the result lies in -1 to 1: for (0, 0) the hash is 1376312589 and the result about
    // -0.28.
    const std::uint32_t hashed = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    return 1.0f - static_cast<float>(static_cast<std::int32_t>(hashed)) / 1073741824.0f;
}

float Noise::Interpolate(float a, float b, float t) {
    // The faded weight eases in and out: from 0 to 10 at t = 0.25 the result is about 1.04, not
    // 2.5.
    const float f = Fade(t);
    return f * b + (1.0f - f) * a;
}

std::shared_ptr<stage::PixelImage> Noise::SaveAsTexture(const Array2D<float>& noise) {
    const int w = noise.GetLength(0);
    const int h = noise.GetLength(1);
    // An empty grid still yields a texture of one pixel, which the loops then leave unwritten.
    auto texture = std::make_shared<stage::PixelImage>(std::max(w, 1), std::max(h, 1), stage::PixelFormat::RGBA32, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float v = noise.At(x, y);
            texture->SetPixel(x, y, stage::Colour{v, v, v, v});
        }
    }
    texture->Apply();
    return texture;
}

void Noise::GetFractcalLightning(LightningSegment& segment, std::int32_t fractalTime, std::int32_t maxFractalTime,
                                 float baseAttenuation, const stage::Vector2& offsetRange,
                                 const stage::Vector3& direction, const stage::Vector3& forward,
                                 const stage::Vector3& right, float branchChance) {
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    auto offsetDraw = [&] { return chance.Range(offsetRange.x, offsetRange.y); };
    LightningSegment* current = &segment;
    // A segment that already has children is left alone, so a second call on the same root adds
    // nothing.
    while (current->isLeaf() && fractalTime <= maxFractalTime) {
        // Offsets shrink with depth: an attenuation of 0.5 gives a factor of 1 at level 0 and
        // about 0.37 at level 2.
        const float a = stage::FloatMath::Exp(-static_cast<float>(fractalTime) * baseAttenuation);
        const float r1 = offsetDraw();
        const float r2 = offsetDraw();
        const stage::Vector3 p = current->Middle() + right * (a * r2) + forward * (a * r1);
        current->LeftChild = std::make_unique<LightningSegment>(current->start, p);
        current->RightChild = std::make_unique<LightningSegment>(p, current->end);
        // Raised before the recursion, so children and branch all start one level deeper; this is
        // what ends the growth.
        ++fractalTime;
        GetFractcalLightning(*current->LeftChild, fractalTime, maxFractalTime, baseAttenuation, offsetRange, direction,
                             forward, right, branchChance);
        GetFractcalLightning(*current->RightChild, fractalTime, maxFractalTime, baseAttenuation, offsetRange,
                             direction, forward, right, branchChance);
        // Drawn after both subtrees are complete, so moving this test would change which random
        // numbers every later segment gets.
        if (!(branchChance > chance.Value())) return;
        const float r3 = offsetDraw();
        const float r4 = offsetDraw();
        const float r5 = offsetDraw();
        const stage::Vector3 q = current->Middle() + right * (a * r4) + forward * (a * r3) + direction * (a * r5);
        current->Branch = std::make_unique<LightningSegment>(p, q);
        // The branch is grown by the loop rather than by another call; it is a fresh leaf, so the
        // loop condition lets it in until the depth limit.
        current = current->Branch.get();
    }
}
