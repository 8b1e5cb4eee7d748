/*
 * Parses a sound document into a SoundClip, refusing it as a whole if the format or length is
 * wrong.
 */
#include "Stage/audio/SoundClip.h"

#include "Stage/core/LogSink.h"

#include <nlohmann/json.hpp>

namespace stage {

std::optional<SoundClip> SoundClip::FromText(std::string_view text, std::string name) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    const auto length = doc.is_object() ? doc.find("length") : doc.end();
    // Text that fails to parse is not an object either, so it ends here. A length of zero is
    // accepted, a negative one is not.
    if (!doc.is_object() || doc.value("format", std::string{}) != kFormat || length == doc.end() ||
        !length->is_number() || !(length->get<float>() >= 0.0f)) {
        LogSink::Write(LogLevel::Error, "not a sound document (stage.sound/1 with a length): " + name, "audio");
        return std::nullopt;
    }
    SoundClip clip;
    clip.name = std::move(name);
    clip.length = length->get<float>();
    // A "wav" that is not a string is ignored without a message.
    if (auto wav = doc.find("wav"); wav != doc.end() && wav->is_string()) clip.wavPath = wav->get<std::string>();
    return clip;
}

}  // namespace stage
