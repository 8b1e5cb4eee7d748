/*
 * Holds the text handling behind the launcher's INI files: splitting lines into pairs, parsing
 * numbers, and reading or writing local copies. File and bundle text are both decoded as UTF-8, so
 * parsers receive the same kind of text from either source.
 */
#include "HaldenEngine/Launcher/LauncherIniText.h"

#include <filesystem>
#include <system_error>

#include "HaldenEngine/Launcher/DownLoadFileList.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"

bool LauncherIniText::ForEachPair(std::string_view text,
                                  const std::function<bool(std::string_view key, std::string_view value)>& pair) {
    stage::TextReader reader(text);
    std::string_view line;
    while (reader.ReadLine(line)) {
        // The handler below reads the second piece, which a line without '=' would not have; such
        // lines are skipped and do not end the parse.
        if (line.empty() || line.find('=') == std::string_view::npos) continue;
        const std::vector<std::string_view> pieces = stage::SplitView(line, '=');
        // The handler gets views, so it must copy what it keeps. Its false ends the loop and
        // becomes the result.
        if (!pair(stage::TrimView(pieces[0]), stage::TrimView(pieces[1]))) return false;
    }
    return true;
}

bool LauncherIniText::ParseInt(std::string_view what, std::string_view key, std::string_view value,
                               std::int32_t& out) {
    if (stage::TryParseInt32(value, out)) return true;
    DebugCustom::LogError(std::string(what) + ": " + stage::ToValidUtf8(key) + " is not a number");
    return false;
}

std::optional<std::string> LauncherIniText::ReadLocalFile(const std::string& fileName) {
    const std::optional<std::filesystem::path> path = DownLoadFileList::LocalFilePath(fileName);
    if (!path) return std::nullopt;
    std::error_code ec;
    // A missing file is an ordinary case and is not logged, unlike a file that exists but cannot
    // be opened.
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    std::string error;
    std::optional<stage::TextReader> reader = stage::TextReader::OpenFile(*path, stage::TextEncoding::Utf8, error);
    if (!reader) {
        DebugCustom::LogError(error);
        return std::nullopt;
    }
    return std::string(reader->Text());
}

bool LauncherIniText::WriteLocalFile(const std::string& fileName, std::string_view text) {
    const std::optional<std::filesystem::path> path = DownLoadFileList::LocalFilePath(fileName);
    if (!path) return false;
    // The file starts with the UTF-8 byte order mark, so text passed in must not carry one
    // already.
    std::string bytes = "\xEF\xBB\xBF";
    bytes += text;
    if (stage::AtomicFile::Write(*path, bytes)) return true;
    DebugCustom::LogError("could not write " + path->string());
    return false;
}

std::optional<std::string> LauncherIniText::BundleText(const Resource& resource) {
    const auto& bytes = resource.GetBytes();
    if (!bytes) return std::nullopt;
    return stage::TextReader::Decode(*bytes, stage::TextEncoding::Utf8);
}
