#pragma once
// A stand-alone light-map blend: the mix of a from and a to colour map by one
// factor, computed on a worker thread that touches nothing but the three
// pixel arrays; the main thread then writes the mixed map, uploads it and
// installs it as the one entry of the light-map table.

#include "Stage/math/Colour.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace stage {
class PixelImage;
}

class LightMapTransation {
public:
    LightMapTransation(std::vector<stage::Colour> from, std::vector<stage::Colour> to);
    ~LightMapTransation();
    LightMapTransation(const LightMapTransation&) = delete;
    LightMapTransation& operator=(const LightMapTransation&) = delete;

    // Starts the mix; the install is posted to the main thread's queue once
    // the worker has finished. Only start slot 0 is valid; others do nothing.
    void LightMapSet(float lerpValue, std::shared_ptr<stage::PixelImage> mixedMap,
                     std::shared_ptr<stage::PixelImage> shadowMask, int iStart);
    bool Finished() const { return m_state->finished.load(std::memory_order_acquire); }

private:
    struct State {
        std::vector<stage::Colour> fromPixels, toPixels, mixedPixels;
        float LerpValue = 0.0f;
        std::atomic<bool> finished{false};
        void DoWork();
    };

    std::shared_ptr<State> m_state;
    std::thread m_worker;
};
