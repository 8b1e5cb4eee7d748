/*
 * Blends two pixel arrays on a worker thread and leaves the image and table work to a callback
 * posted to the main thread. Both hold the shared state, so neither depends on this object once
 * started.
 */
#include "HaldenEngine/Scene/LightMapTransation.h"

#include "Stage/core/MainThreadQueue.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/PixelImage.h"
#include <algorithm>

LightMapTransation::LightMapTransation(std::vector<stage::Colour> from, std::vector<stage::Colour> to)
    : m_state(std::make_shared<State>()) {
    m_state->mixedPixels.resize(from.size());
    m_state->fromPixels = std::move(from);
    m_state->toPixels = std::move(to);
}

LightMapTransation::~LightMapTransation() {
    // Destroying a joinable std::thread would terminate the program.
    if (m_worker.joinable()) m_worker.join();
}

void LightMapTransation::State::DoWork() {
    // Arrays of unequal length are mixed only as far as the shortest.
    const std::size_t n = std::min({mixedPixels.size(), fromPixels.size(), toPixels.size()});
    for (std::size_t i = 0; i < n; ++i)
        mixedPixels[i] = LerpValue >= 1.0f ? toPixels[i] : stage::Colour::Lerp(fromPixels[i], toPixels[i], LerpValue);
    // Pairs with the acquire in Finished, which reports mixed pixels, not an installed map.
    finished.store(true, std::memory_order_release);
}

void LightMapTransation::LightMapSet(float lerpValue, std::shared_ptr<stage::PixelImage> mixedMap,
                                     std::shared_ptr<stage::PixelImage> shadowMask, int iStart) {
    // The thread stays joinable until the destructor joins it, so one object runs one mix.
    if (iStart != 0 || !mixedMap || m_worker.joinable()) return;
    m_state->LerpValue = lerpValue;
    m_state->finished.store(false, std::memory_order_relaxed);
    // The state is shared with the posted install, so it outlives this object.
    m_worker = std::thread([state = m_state, mixedMap = std::move(mixedMap), mask = std::move(shadowMask)] {
        state->DoWork();
        stage::MainThreadQueue::GetInstance().Post([state, mixedMap, mask] {
            mixedMap->SetPixels(state->mixedPixels);
            mixedMap->Apply(true);
            stage::LightMapTable& table = stage::LightMapTable::GetInstance();
            table.SetMode(stage::LightMapMode::NonDirectional);
            table.SetEntries({{mixedMap, nullptr, mask}});
        });
    });
}
