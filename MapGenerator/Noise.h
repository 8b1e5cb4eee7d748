#pragma once
// Noise fields of the cave maps: the brush noise that places the patch layer,
// an octave noise map normalised over the floor, texture fillers, an
// integer-hash value noise and a fractal lightning tree.

#include "Stage/math/Vectors.h"
#include "Stage/render/PixelImage.h"
#include "Utilites/Containers/Array2D.h"

#include <cstdint>
#include <memory>

class Noise {
public:
    class LightningSegment {
    public:
        LightningSegment(const stage::Vector3& s, const stage::Vector3& e) : start(s), end(e) {}
        bool isLeaf() const { return !LeftChild && !RightChild; }
        // The segment's vector, not its midpoint.
        stage::Vector3 Middle() const { return end - start; }

        stage::Vector3 start;
        stage::Vector3 end;
        std::unique_ptr<LightningSegment> LeftChild;
        std::unique_ptr<LightningSegment> RightChild;
        std::unique_ptr<LightningSegment> Branch;
    };

    // Cells of squares outside 1..15 stay 0 when filtering.
    static Array2D<float> CalcNoise(std::int32_t iWidth, std::int32_t iHeight, float xOffset, float yOffset,
                                    float scale, const Array2D<std::int32_t>& configuration, bool bFilte);
    // The seed argument is not used: the octave offsets come from a generator
    // seeded with the rendered-frame count.
    static Array2D<float> GenerateNoiseMap(std::int32_t mapWidth, std::int32_t mapHeight, std::int32_t seed,
                                           float scale, std::int32_t octaves, float persistance, float lacunarity,
                                           const stage::Vector2& offset, const Array2D<std::int32_t>& configuration);
    static void CalcNoiseRGB(std::int32_t iRGBA, stage::PixelImage& texture, float xOffset, float yOffset,
                             float scale);
    static void CreatePerlinNoise(stage::PixelImage& texture, float frequency, const stage::Vector2& seed);

    static float PerlinNoise2D(std::int32_t octaves, float amp, float x, float y);
    static float InterpolateNoise2D(float x, float y);
    static float SmoothRandomNoise2D(std::int32_t x, std::int32_t y);
    static float RandomNoise2D(std::int32_t x, std::int32_t y);
    static float Interpolate(float a, float b, float t);
    static float Fade(float t) { return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f); }
    static std::shared_ptr<stage::PixelImage> SaveAsTexture(const Array2D<float>& noise);

    static void GetFractcalLightning(LightningSegment& segment, std::int32_t fractalTime, std::int32_t maxFractalTime,
                                     float baseAttenuation, const stage::Vector2& offsetRange,
                                     const stage::Vector3& direction, const stage::Vector3& forward,
                                     const stage::Vector3& right, float branchChance);
};
