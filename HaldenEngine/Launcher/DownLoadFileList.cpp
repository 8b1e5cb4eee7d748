/*
 * Keeps the recorded names in memory and mirrors them in a text file. ReadFileList merges the file
 * into memory, AddFile puts a new name into both, and ClearFileList empties both. The file is
 * reached through LocalFilePath, and a refused path ends the operation before the disk is touched.
 * The two writers share m_bCanWrite, which makes a nested write a no-op.
 */
#include "HaldenEngine/Launcher/DownLoadFileList.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<DownLoadFileList>& Holder() {
    static std::unique_ptr<DownLoadFileList> instance;
    return instance;
}

// Clears the write guard for the scope and sets it again on every way out.
class WriteGuard {
public:
    // The destructor sets the flag to true whatever it was before, so a writer must test the flag
    // before it makes a guard; a second guard inside the first would open the flag too early.
    explicit WriteGuard(bool& flag) : flag_(flag) { flag_ = false; }
    ~WriteGuard() { flag_ = true; }
    // A copy would set the flag again when it died, while the first guard's write still ran.
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

// Registration sits inside the creating branch, so a list made anew after ResetInstance is
// registered again. A reference kept from before the reset dangles, since the reset destroys the
// object.
DownLoadFileList& DownLoadFileList::Instance() {
    std::unique_ptr<DownLoadFileList>& h = Holder();
    if (!h) {
        h = std::make_unique<DownLoadFileList>();
        ResetRegistry::Register(&DownLoadFileList::ResetInstance);
    }
    return *h;
}

void DownLoadFileList::ResetInstance() { Holder().reset(); }

bool DownLoadFileList::IsRecordableName(std::string_view name) {
    if (name.empty()) return false;
    // Written first in the file, such a name would read back as a byte-order
    // mark and the name without it.
    if (name.starts_with("\xEF\xBB\xBF")) return false;
    // A byte scan is enough: in UTF-8 these three values never occur inside a longer character. A
    // name such as "a\nb" would read back as the two names "a" and "b".
    for (const char c : name) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
    }
    return stage::IsValidUtf8(name);
}

std::optional<std::filesystem::path> DownLoadFileList::LocalFilePath(std::string_view fileName) {
    const std::string base = stage::AppFolders::PersistentDataPath().string();
    const stage::SafePathResult joined = stage::SafePath::JoinUnder(base, fileName);
    if (!joined) {
        DebugCustom::LogError("refused local file name " + std::string(fileName) + " (" +
                              stage::PathRefusalName(joined.refusal) + ")");
        return std::nullopt;
    }
    return std::filesystem::path(joined.path);
}

bool DownLoadFileList::AddFile(const std::string& name) {
    if (!IsRecordableName(name)) {
        DebugCustom::LogError("downloaded-file list: refused a name that cannot stand as one line (" +
                              std::to_string(name.size()) + " bytes)");
        return false;
    }
    if (m_dicFileList.ContainsKey(name)) return false;
    // Memory is filled first and the append reports nothing back, so true means only that the name
    // is new to this list. A known name returned above, which keeps it from being appended twice.
    m_dicFileList.Add(name, name);
    WriteFileList(name);
    return true;
}

bool DownLoadFileList::HasFile(const std::string& name) const {
    if (!GlobleConfig::IsLoadResourceFromHttp()) return false;
    return m_dicFileList.ContainsKey(name);
}

bool DownLoadFileList::ReadFileList() {
    const std::optional<std::filesystem::path> path = LocalFilePath(GlobleConfig_IP::s_strDownFileList);
    if (!path) return false;
    // With an error code the file calls report failure instead of throwing; a failed check counts
    // as no file.
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) return false;
    std::string error;
    std::optional<stage::TextReader> reader = stage::TextReader::OpenFile(*path, stage::TextEncoding::Utf8, error);
    if (!reader) {
        DebugCustom::LogError(error);
        return false;
    }
    std::string_view line;
    while (reader->ReadLine(line)) {
        if (line.empty()) continue;
        const std::string name(line);
        // The reader turns ill-formed bytes into U+FFFD and ends lines at CR
        // and LF, so only a NUL or a leading U+FEFF can be left to refuse here.
        if (!IsRecordableName(name)) {
            DebugCustom::LogError("downloaded-file list: skipped a line holding a NUL or beginning with U+FEFF in " +
                                  path->string());
            continue;
        }
        // Added straight to the dictionary: AddFile would append each line just read to the same
        // file again. Names already in memory stay, as nothing is cleared first.
        m_dicFileList.Add(name, name);
    }
    return true;
}

void DownLoadFileList::WriteFileList(const std::string& name) {
    if (name.empty() || !m_bCanWrite) return;
    if (!IsRecordableName(name)) {
        DebugCustom::LogError("downloaded-file list: refused to write a name that cannot stand as one line");
        return;
    }
    WriteGuard guard(m_bCanWrite);
    const std::optional<std::filesystem::path> path = LocalFilePath(GlobleConfig_IP::s_strDownFileList);
    if (!path) return;
    if (!stage::AppFolders::Ensure(path->parent_path())) return;
    // One write of the whole line, so an interrupted append leaves at most a
    // cut last line, which names no real file.
    const std::string line = name + "\n";
    // Binary mode keeps the line feed a single byte on every platform, and append mode puts the
    // write at the end of the file.
    std::ofstream out(*path, std::ios::binary | std::ios::app);
    if (out) out.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (out) out.flush();
    // A failed open, write or flush all leave the stream in a failed state, so this one test
    // covers the three.
    if (!out) DebugCustom::LogError("downloaded-file list: could not append to " + path->string());
}

// Builds the whole text first and replaces the file in one go; an empty list gives an empty file.
void DownLoadFileList::WriteFileList() {
    if (!m_bCanWrite) return;
    WriteGuard guard(m_bCanWrite);
    const std::optional<std::filesystem::path> path = LocalFilePath(GlobleConfig_IP::s_strDownFileList);
    if (!path) return;
    std::string text;
    for (const auto& entry : m_dicFileList) {
        text += entry.first;
        text += '\n';
    }
    stage::AtomicFile::Write(*path, text);
}

void DownLoadFileList::ClearFileList() {
    // Memory is emptied before the path is asked for, so the names are gone for this run even when
    // the file cannot be deleted.
    m_dicFileList.Clear();
    const std::optional<std::filesystem::path> path = LocalFilePath(GlobleConfig_IP::s_strDownFileList);
    if (!path) return;
    std::error_code ec;
    if (std::filesystem::exists(*path, ec)) std::filesystem::remove(*path, ec);
    if (ec) DebugCustom::LogError("downloaded-file list: could not delete " + path->string() + ": " + ec.message());
}

void DownLoadFileList::ClearPatchVersionFile() {
    const std::optional<std::filesystem::path> path = LocalFilePath(GlobleConfig_IP::m_strPersistVersionInfo);
    if (!path) return;
    std::error_code ec;
    if (std::filesystem::exists(*path, ec)) std::filesystem::remove(*path, ec);
    if (ec) DebugCustom::LogError("could not delete " + path->string() + ": " + ec.message());
}
