#pragma once
// A sound as a document gives it ("format": "stage.sound/1"): its length in
// seconds and, optionally, a WAV path that is never played by default.
//
//   {"format": "stage.sound/1", "length": 1.5, "wav": "sounds/hit.wav"}

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

struct SoundClip {
    static constexpr const char* kFormat = "stage.sound/1";

    std::string name;
    // Unknown for a clip known by name only: it plays until stopped.
    std::optional<float> length;
    std::string wavPath;

    // Nothing (logged) for a text that is not a sound document.
    static std::optional<SoundClip> FromText(std::string_view text, std::string name);
};

}  // namespace stage
