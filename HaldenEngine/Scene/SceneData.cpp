/*
 * Parses the composite text cells of a scene row into numbers. Each Make method reads its own text
 * member, which has to be filled first, and a wrong count of parts is logged without stopping the
 * parse. Unreadable numbers become 0 in the size and colour cells but are left out of the id
 * lists.
 */
#include "HaldenEngine/Scene/SceneData.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::int32_t IntOf(std::string_view text) {
    std::int32_t v = 0;
    return stage::TryParseInt32(text, v) ? v : 0;
}

float FloatOf(std::string_view text) {
    float v = 0.0f;
    return stage::TryParseFloat(text, v, stage::NumberStyle::Float) ? v : 0.0f;
}

// With a set given, "12|$34" appends 12 and 34 and puts 34 in the set; with null, "$" is not
// stripped before parsing. Results are appended, so a second call on the same row repeats the ids.
void AppendNumbers(std::string_view text, std::vector<std::uint32_t>& out, std::set<std::uint32_t>* dynamic) {
    if (text.empty()) return;
    for (const std::string& part : stage::Split(text, '|')) {
        std::string digits = part;
        const bool isDynamic = dynamic != nullptr && digits.find('$') != std::string::npos;
        if (isDynamic) std::erase(digits, '$');
        std::uint32_t id = 0;
        if (!stage::TryParseUInt32(digits, id)) continue;
        out.push_back(id);
        if (isDynamic) dynamic->insert(id);
    }
}

}  // namespace

void SceneData::MakeSize() {
    if (strSize.empty()) {
        DebugCustom::LogError("map size invalid: scene " + std::to_string(nMapID) + " has none");
        return;
    }
    const std::vector<std::string> parts = stage::Split(strSize, 'x');
    if (parts.size() != 3) {
        DebugCustom::LogError("map size invalid: scene " + std::to_string(nMapID) + " has \"" + strSize + "\"");
    }
    std::int32_t* sizes[3] = {&iSize_W, &iSize_D, &iSize_H};
    // "64x32" sets width and depth and leaves the height as it was.
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) *sizes[i] = IntOf(parts[i]);
}

void SceneData::MakeGammaCorrection() {
    const std::vector<std::string> parts = stage::Split(sRGB, '|');
    if (parts.size() != 4) {
        DebugCustom::LogError("map GammaCorrection invalid: scene " + std::to_string(nMapID) + " has \"" + sRGB + "\"");
    }
    float* channels[4] = {&vGammaCorrection.a, &vGammaCorrection.r, &vGammaCorrection.g, &vGammaCorrection.b};
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i) *channels[i] = FloatOf(parts[i]);
}

void SceneData::MakeSounds() { AppendNumbers(strSounds, listSounds, nullptr); }

void SceneData::MakeRess() { AppendNumbers(strRess, listRess, &listRessDyn); }
