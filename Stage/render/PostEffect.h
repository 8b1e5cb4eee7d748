#pragma once
// A component on a camera's node that takes the camera's image after it is
// rendered (a full-screen effect): it reads the source and writes the
// destination, typically with RenderTarget::Blit and its material. Effects
// run in component order, each on the previous one's result; the last one
// writes the camera's target (or a screen-sized stand-in for the screen).
// A camera without effects keeps its image as it is.

namespace stage {

class RenderTarget;

class PostEffect {
public:
    virtual ~PostEffect() = default;
    virtual void OnPostEffect(RenderTarget& source, RenderTarget& destination) = 0;
};

}  // namespace stage
