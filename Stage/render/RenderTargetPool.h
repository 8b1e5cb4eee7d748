#pragma once
// The pool of temporary render targets: Get hands out a released target of
// the same size, depth bits and format again, or makes a new one; Release
// takes back only targets it handed out (others are ignored, logged). A
// handed-out target keeps whatever pixels it had, as the engine's do.

#include "Stage/render/RenderTarget.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace stage {

class RenderTargetPool {
public:
    // Released targets kept for reuse; the oldest goes beyond this.
    static constexpr std::size_t kMaxFree = 32;

    static RenderTargetPool& GetInstance() {
        static RenderTargetPool instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = RenderTargetPool(); }

    std::shared_ptr<RenderTarget> Get(int width, int height, int depthBits, TargetFormat format);
    // False for a target the pool did not hand out (or already took back).
    bool Release(const std::shared_ptr<RenderTarget>& target);
    bool IsHandedOut(const RenderTarget* target) const;

    std::size_t InUseCount() const { return inUse_.size(); }
    std::size_t FreeCount() const { return free_.size(); }

private:
    std::vector<std::shared_ptr<RenderTarget>> inUse_;
    std::vector<std::shared_ptr<RenderTarget>> free_;
};

}  // namespace stage
