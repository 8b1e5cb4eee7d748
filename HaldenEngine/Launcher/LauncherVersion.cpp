/*
 * Reads the server's version text line by line into the shared LauncherCfg: header lines set
 * fields of m_VersionCfg, entry lines add to m_VersionList. Both line readers split into pieces
 * the same way and fetch values through ValueOf and Number, whose false travels up and ends the
 * whole read.
 */
#include "HaldenEngine/Launcher/LauncherVersion.h"

#include <string>
#include <vector>

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherIniText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr std::string_view kWhat = "server version";

// The value of a known piece; false (logged) when the piece has none.
bool ValueOf(const std::vector<std::string_view>& kv, std::string_view key, std::string_view& value) {
    // A piece without '=', such as "newver" alone, splits into one part, and kv[1] must not be
    // touched then.
    if (kv.size() < 2) {
        DebugCustom::LogError(std::string(kWhat) + ": " + stage::ToValidUtf8(key) + " has no value");
        return false;
    }
    value = kv[1];
    return true;
}

// Parses into a local first, so a missing or bad number leaves the caller's field as it was.
bool Number(const std::vector<std::string_view>& kv, std::string_view key, std::int32_t& out) {
    std::string_view value;
    std::int32_t parsed = 0;
    if (!ValueOf(kv, key, value) || !LauncherIniText::ParseInt(kWhat, key, value, parsed)) return false;
    out = parsed;
    return true;
}

// Fields are written straight into the shared record as the pieces come: "newver=12|newresver=x"
// sets nSVersion to 12 and then returns false.
bool ReadHeader(std::string_view line, Version_Config& cfg) {
    for (const std::string_view piece : stage::SplitView(line, '|')) {
        const std::vector<std::string_view> kv = stage::SplitView(piece, '=');
        // Needs at least one part from the split, also for an empty piece as in "a||b".
        const std::string_view key = stage::TrimView(kv[0]);
        std::string_view value;
        if (stage::EqualsIgnoreCaseAscii(key, "newver")) {
            if (!Number(kv, key, cfg.nSVersion)) return false;
        } else if (stage::EqualsIgnoreCaseAscii(key, "newresver")) {
            if (!Number(kv, key, cfg.nResVersion)) return false;
        } else if (stage::EqualsIgnoreCaseAscii(key, "newshowver")) {
            if (!ValueOf(kv, key, value)) return false;
            cfg.strSShowVersion = std::string(stage::TrimView(value));
        }
    }
    return true;
}

// Fills only the caller's entry and never the shared list, so a line that fails halfway leaves
// nothing behind there.
bool ReadEntry(std::string_view line, SVersion_Info& info) {
    for (const std::string_view piece : stage::SplitView(line, '|')) {
        const std::vector<std::string_view> kv = stage::SplitView(piece, '=');
        const std::string_view key = stage::TrimView(kv[0]);
        std::int32_t number = 0;
        std::string_view value;
        if (stage::EqualsIgnoreCaseAscii(key, "index")) {
            if (!Number(kv, key, info.nIndex)) return false;
        } else if (stage::EqualsIgnoreCaseAscii(key, "cur")) {
            if (!Number(kv, key, info.nOldVer)) return false;
        } else if (stage::EqualsIgnoreCaseAscii(key, "next")) {
            if (!Number(kv, key, info.nNewVer)) return false;
        } else if (stage::EqualsIgnoreCaseAscii(key, "resver")) {
            if (!Number(kv, key, info.nResVer)) return false;
        } else if (stage::EqualsIgnoreCaseAscii(key, "showver")) {
            if (!ValueOf(kv, key, value)) return false;
            // Kept with its white space, unlike "newshowver" in the header, which is trimmed.
            info.strShowVer = std::string(value);
        } else if (stage::EqualsIgnoreCaseAscii(key, "mainver")) {
            if (!Number(kv, key, number)) return false;
            info.bMainVer = number != 0;
        }
    }
    return true;
}

}  // namespace

LauncherVersion::LauncherVersion(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void LauncherVersion::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
    if (const std::optional<std::string> text = LauncherIniText::BundleText(*this)) ReadVersionFile(*text);
}

bool LauncherVersion::ReadVersionFile(std::string_view text) {
    LauncherCfg& cfg = LauncherCfg::Instance();
    stage::TextReader reader(text);
    std::string_view line;
    while (reader.ReadLine(line)) {
        if (line.empty()) continue;
        // The header test comes first, so a line holding both words is a header. Both tests look
        // for the words anywhere in the line and mind the case, while the keys inside are compared
        // ignoring it. A line with just "newresver=30" does not contain "newver" and is not taken
        // as a header.
        if (line.find("newver") != std::string_view::npos) {
            if (!ReadHeader(line, cfg.m_VersionCfg)) return false;
        } else if (line.find("index") != std::string_view::npos) {
            // A fresh entry for each line: keys the line leaves out keep the defaults of
            // SVersion_Info, not the values of the line before.
            SVersion_Info info;
            if (!ReadEntry(line, info)) return false;
            // The list is not cleared at the start, so reading a second text appends its entries
            // behind the first ones.
            cfg.m_VersionList.vecVersionData.Add(std::move(info));
        }
    }
    return true;
}
