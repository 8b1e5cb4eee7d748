#include "Utilites/Config/SettingsFile.h"

#include <nlohmann/json.hpp>

#include "Stage/runtime/TextOps.h"
#include "Stage/runtime/TextReader.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::optional<SettingsFile::Values> Refuse(std::string_view origin, std::string_view why) {
    DebugCustom::LogError("the settings file " + std::string(origin) + " " + std::string(why));
    return std::nullopt;
}

std::optional<SettingsFile::Values> ParseJson(std::string_view text, std::string_view origin) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return Refuse(origin, "is not a JSON object");
    SettingsFile::Values values;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) return Refuse(origin, "holds the setting " + key + ", which is not a text");
        values[key] = value.get<std::string>();
    }
    return values;
}

std::optional<SettingsFile::Values> ParseLines(std::string_view text, std::string_view origin) {
    SettingsFile::Values values;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = stage::TrimView(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return Refuse(origin, "has a line without '='");
        values[std::string(stage::TrimView(line.substr(0, eq)))] = std::string(stage::TrimView(line.substr(eq + 1)));
    }
    return values;
}

}  // namespace

std::optional<SettingsFile::Values> SettingsFile::Read(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = stage::TextReader::ReadAllBytes(path, error);
    if (!text) return Refuse(path, "cannot be read: " + error);
    return Parse(*text, path);
}

std::optional<SettingsFile::Values> SettingsFile::Parse(std::string_view text, std::string_view origin) {
    const std::string_view trimmed = stage::TrimView(text);
    if (!trimmed.empty() && trimmed.front() == '{') return ParseJson(text, origin);
    return ParseLines(text, origin);
}
