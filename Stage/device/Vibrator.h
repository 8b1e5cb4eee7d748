#pragma once
// The device's vibration motor, recorded: how often and how long the game
// asked it to vibrate. Whether the device can vibrate is settable, as the
// human-verification puzzle asks.

#include <vector>

namespace stage {

class Vibrator {
public:
    static Vibrator& GetInstance();
    static void ResetInstance();

    bool HasVibrator() const { return has_; }
    void SetHasVibrator(bool has) { has_ = has; }
    // Recorded only when the device can vibrate.
    void Vibrate(int milliseconds = 400);
    int Count() const { return static_cast<int>(pulses_.size()); }
    const std::vector<int>& Pulses() const { return pulses_; }

private:
    bool has_ = true;
    std::vector<int> pulses_;
};

}  // namespace stage
