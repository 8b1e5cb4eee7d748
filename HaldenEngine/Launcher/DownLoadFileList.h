#pragma once
// The downloaded-file list: the names of the files whose newer copy lives on
// the file server and is taken from there (through the download cache)
// instead of the app package. Names are catalogue resource names (lower case,
// no extension) or configuration bundle file names with the bundle extension.
//
// The list is kept in "downloadfilelist.txt" in the persistent data folder:
// UTF-8 without a byte-order mark, one name a line, each line ended by a line
// feed. A newly recorded name is appended as one line; reading takes every
// non-empty line whole (a byte-order mark and CR LF line ends are accepted)
// and keeps the first of repeated names.
//
// A name comes from outside (a patch list, the catalogue), so only a name
// that can stand as one line and read back unchanged is recorded: empty
// names, names holding CR, LF or NUL, names beginning with U+FEFF (read back
// as a byte-order mark when first in the file) and ill-formed UTF-8 are
// refused with a logged error and never reach the file. Lines of the file that break those
// rules are skipped on reading, so a damaged file cannot inject names.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Utilites/Containers/DictionaryView.h"

class DownLoadFileList {
public:
    // Created at first use; lives until the process ends.
    static DownLoadFileList& Instance();
    // Tests only: forgets every name (the file stays as it is).
    static void ResetInstance();

    // False when the name is present or refused; else records it, appends it
    // to the file and returns true. A failed append is logged and the name
    // stays recorded for this run.
    bool AddFile(const std::string& name);
    // False unless resources come from the file server; else whether the
    // name is recorded (exact, case-sensitive).
    bool HasFile(const std::string& name) const;
    // False when the file does not exist (no log) or cannot be read
    // (logged); else adds its names and returns true.
    bool ReadFileList();
    // Appends the name as one line; nothing for an empty or refused name or
    // while another write runs.
    void WriteFileList(const std::string& name);
    // Rewrites the whole file with every recorded name, one a line.
    void WriteFileList();
    // Forgets every name and deletes the file when it exists.
    void ClearFileList();
    // Deletes the local patch state MainVersion.txt.
    void ClearPatchVersionFile();

    // Whether a name can be recorded: not empty, no CR, LF or NUL, not
    // beginning with U+FEFF, valid UTF-8.
    static bool IsRecordableName(std::string_view name);

    // The persistent data folder joined with a local file name through the
    // path gate; nothing (logged) for a name the gate refuses.
    static std::optional<std::filesystem::path> LocalFilePath(std::string_view fileName);

    std::int32_t Count() const { return m_dicFileList.Count(); }
    const DictionaryView<std::string, std::string>& Names() const { return m_dicFileList; }

    DictionaryView<std::string, std::string> m_dicFileList;
    // Cleared while a write runs, so a write begun meanwhile is skipped.
    bool m_bCanWrite = true;
};
