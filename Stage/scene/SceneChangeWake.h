#pragma once
// One wake for a pass that rests while the scene stands (the physics step):
// armed when the pass rests, called once at the next change of anything it
// reads (a placement, a node's layer, a world's tree, a collider or body
// setter, the layer matrix), then forgotten, so a scene that keeps moving
// pays one load a change. Main thread only, as the scene.

namespace stage {

class SceneChangeWake {
public:
    static void Arm(void (*wake)()) { wake_ = wake; }
    static void Disarm() { wake_ = nullptr; }
    static bool Armed() { return wake_ != nullptr; }
    static void Note() {
        if (wake_ != nullptr) [[unlikely]] Fire();
    }

private:
    static void Fire() {
        void (*wake)() = wake_;
        wake_ = nullptr;
        wake();
    }
    static inline void (*wake_)() = nullptr;
};

}  // namespace stage
