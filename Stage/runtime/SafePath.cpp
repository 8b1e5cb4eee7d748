#include "Stage/runtime/SafePath.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "Stage/runtime/Utf8.h"

namespace stage {

const char* PathRefusalName(PathRefusal refusal) {
    switch (refusal) {
        case PathRefusal::None: return "None";
        case PathRefusal::Empty: return "Empty";
        case PathRefusal::InvalidUtf8: return "InvalidUtf8";
        case PathRefusal::ControlCharacter: return "ControlCharacter";
        case PathRefusal::Absolute: return "Absolute";
        case PathRefusal::ParentStep: return "ParentStep";
        case PathRefusal::OutsideBase: return "OutsideBase";
        case PathRefusal::LinkOutsideBase: return "LinkOutsideBase";
    }
    return "Unknown";
}

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

SafePathResult Refuse(PathRefusal why) { return SafePathResult{std::string(), why}; }

// Where a path really lies: absolute, links followed as far as it exists.
// Nothing when the way cannot be followed (a link loop, a folder that may
// not be searched).
std::optional<std::filesystem::path> RealLocation(std::string_view path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(std::string(path), ec);
    if (ec) return std::nullopt;
    std::filesystem::path real = std::filesystem::weakly_canonical(absolute, ec);
    if (ec) return std::nullopt;
    return real;
}

}  // namespace

SafePathResult SafePath::CheckRelative(std::string_view relative) {
    if (!IsValidUtf8(relative)) return Refuse(PathRefusal::InvalidUtf8);
    for (const char c : relative) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return Refuse(PathRefusal::ControlCharacter);
    }
    if (!relative.empty() && IsSeparator(relative.front())) return Refuse(PathRefusal::Absolute);

    std::string out;
    out.reserve(relative.size());
    bool first = true;
    std::size_t pos = 0;
    while (pos <= relative.size()) {
        std::size_t end = pos;
        while (end < relative.size() && !IsSeparator(relative[end])) ++end;
        const std::string_view step = relative.substr(pos, end - pos);
        pos = end + 1;
        if (step.empty() || step == ".") continue;
        if (step == "..") return Refuse(PathRefusal::ParentStep);
        // A first step with a colon is a drive ("C:") or a scheme ("file:"):
        // either would take the path away from its base.
        if (first && step.find(':') != std::string_view::npos) return Refuse(PathRefusal::Absolute);
        if (!out.empty()) out.push_back('/');
        out.append(step);
        first = false;
    }
    if (out.empty()) return Refuse(PathRefusal::Empty);
    return SafePathResult{std::move(out), PathRefusal::None};
}

SafePathResult SafePath::JoinUnder(std::string_view base, std::string_view relative) {
    SafePathResult rel = CheckRelative(relative);
    if (!rel) return rel;
    while (base.size() > 1 && IsSeparator(base.back())) base.remove_suffix(1);
    std::string joined;
    if (base.empty()) {
        joined = rel.path;
    } else if (base == "/") {
        joined = "/" + rel.path;
    } else {
        joined.reserve(base.size() + 1 + rel.path.size());
        joined.append(base);
        joined.push_back('/');
        joined.append(rel.path);
    }
    // The step check above already rules out every way out; this proves it
    // on the finished path, so a later change to the rules cannot open one.
    if (!IsUnder(base.empty() ? std::string_view(".") : base, joined)) return Refuse(PathRefusal::OutsideBase);
    return SafePathResult{std::move(joined), PathRefusal::None};
}

SafePathResult SafePath::ResolveUnder(std::string_view base, std::string_view relative) {
    SafePathResult joined = JoinUnder(base, relative);
    if (!joined) return joined;
    const auto realBase = RealLocation(base.empty() ? std::string_view(".") : base);
    const auto realPath = RealLocation(joined.path);
    if (!realBase || !realPath || !IsUnder(realBase->string(), realPath->string())) {
        return Refuse(PathRefusal::LinkOutsideBase);
    }
    return joined;
}

bool SafePath::IsUnder(std::string_view base, std::string_view path) {
    namespace fs = std::filesystem;
    const fs::path b = fs::path(std::string(base)).lexically_normal();
    const fs::path p = fs::path(std::string(path)).lexically_normal();
    if (b.is_absolute() != p.is_absolute()) return false;
    const fs::path rel = p.lexically_relative(b);
    if (rel.empty()) return false;
    const auto firstStep = rel.begin();
    return firstStep == rel.end() || *firstStep != "..";
}

}  // namespace stage
