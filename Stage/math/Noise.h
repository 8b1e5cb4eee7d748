#pragma once
// Deterministic gradient noise (Perlin's improved noise with his fixed
// permutation), for values that wobble smoothly: the same input always gives
// the same output, on every machine.

namespace stage {

class Noise {
public:
    // 2D noise mapped to about [0, 1].
    static float Perlin(float x, float y);
    // 3D noise in about [-1, 1].
    static float Perlin3(float x, float y, float z);
};

}  // namespace stage
