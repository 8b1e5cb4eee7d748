#include "Stage/device/Vibrator.h"

#include <memory>

namespace stage {

namespace {
std::unique_ptr<Vibrator>& Slot() {
    static std::unique_ptr<Vibrator> slot;
    return slot;
}
}  // namespace

Vibrator& Vibrator::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<Vibrator>();
    return *s;
}

void Vibrator::ResetInstance() { Slot().reset(); }

void Vibrator::Vibrate(int milliseconds) {
    if (has_) pulses_.push_back(milliseconds < 0 ? 0 : milliseconds);
}

}  // namespace stage
