#pragma once
// The wakes of passes that rest while every camera's settings stand (a
// camera controller that set its projection and has nothing else to do):
// armed when the pass rests, each called once at the next change of any
// camera's setting (CameraView's settings serial moving), then forgotten.
// A few at a time; main thread only, as the cameras.

#include <array>
#include <cstddef>

namespace stage {

class CameraSettingsWake {
public:
    using Wake = void (*)(void*);
    static constexpr std::size_t kSlots = 4;

    // False when every slot is taken: the caller keeps its pass.
    static bool Arm(Wake wake, void* who) {
        Slot* free = nullptr;
        for (Slot& s : slots_) {
            if (s.who == who) {
                s.wake = wake;
                return true;
            }
            if (!s.who && !free) free = &s;
        }
        if (!free) return false;
        *free = Slot{wake, who};
        return true;
    }
    static void Disarm(void* who) {
        for (Slot& s : slots_) {
            if (s.who == who) s = Slot{nullptr, nullptr};
        }
    }
    static void Note() {
        // Each forgotten before it is called: a wake may arm again.
        for (Slot& s : slots_) {
            if (!s.who) continue;
            const Slot fired = s;
            s = Slot{nullptr, nullptr};
            fired.wake(fired.who);
        }
    }

private:
    struct Slot {
        Wake wake;
        void* who;
    };
    static inline std::array<Slot, kSlots> slots_{};  // an empty slot has no `who`
};

}  // namespace stage
