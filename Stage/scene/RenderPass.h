#pragma once
// The render step of a world, run in the frame's Render phase. The render
// module installs one per world with the world's first camera or renderer;
// the world owns it and destroys it after its nodes.

namespace stage {

class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Render() = 0;
};

}  // namespace stage
