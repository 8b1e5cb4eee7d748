/*
 * Lends render targets out by moving shared pointers between two lists: Get takes a match from
 * free_ or makes a target and notes it in inUse_, and Release moves it back.
 */
#include "Stage/render/RenderTargetPool.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace stage {

std::shared_ptr<RenderTarget> RenderTargetPool::Get(int width, int height, int depthBits, TargetFormat format) {
    auto it = std::find_if(free_.begin(), free_.end(), [&](const auto& t) {
        return t->Width() == width && t->Height() == height && t->DepthBits() == depthBits && t->Format() == format;
    });
    std::shared_ptr<RenderTarget> target;
    if (it != free_.end()) {
        // Copied out before the erase, which invalidates the iterator.
        target = *it;
        free_.erase(it);
    } else {
        target = std::make_shared<RenderTarget>(width, height, depthBits, format, "TempBuffer");
    }
    target->Create();
    inUse_.push_back(target);
    return target;
}

bool RenderTargetPool::IsHandedOut(const RenderTarget* target) const {
    return std::any_of(inUse_.begin(), inUse_.end(), [&](const auto& t) { return t.get() == target; });
}

bool RenderTargetPool::Release(const std::shared_ptr<RenderTarget>& target) {
    auto it = std::find(inUse_.begin(), inUse_.end(), target);
    if (!target || it == inUse_.end()) {
        spdlog::warn("RenderTargetPool: release of a target it did not hand out; ignored");
        return false;
    }
    inUse_.erase(it);
    free_.push_back(target);
    // Releases append, so the front is the one released longest ago: with kMaxFree at 32, the 33rd
    // free target pushes it out.
    if (free_.size() > kMaxFree) free_.erase(free_.begin());
    return true;
}

}  // namespace stage
