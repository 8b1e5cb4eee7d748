#pragma once
// The text forms shared by the launcher-INI mode's files: lines of
// key=value, and the local copies kept in the persistent data folder.
//
// A key=value text is read line by line (lines end at "\n", "\r" or
// "\r\n"); empty lines and lines without '=' are skipped; a line is split at
// every '=' and only the first two pieces count: the key, trimmed (the
// callers compare it ignoring case), and the value, trimmed. So a value never
// holds an '=' of its own ("resurl=http://a/b?p=1" gives "http://a/b?p").
//
// Local copies are UTF-8 beginning with the byte-order mark, replaced whole
// through the atomic file writer; reading accepts a mark and any line end.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Resource;

class LauncherIniText {
public:
    // Calls `pair` for every key=value line in order; a false answer stops
    // the walk, and the result is then false.
    static bool ForEachPair(std::string_view text,
                            const std::function<bool(std::string_view key, std::string_view value)>& pair);

    // A strict decimal int32 (white space around allowed); false with the
    // error "<what>: <key> is not a number" logged otherwise.
    static bool ParseInt(std::string_view what, std::string_view key, std::string_view value, std::int32_t& out);

    // The text of a local copy; nothing when the file is missing (no log) or
    // cannot be read (logged).
    static std::optional<std::string> ReadLocalFile(const std::string& fileName);
    // Replaces a local copy with the text, behind a byte-order mark; false
    // (logged) when it cannot be written.
    static bool WriteLocalFile(const std::string& fileName, std::string_view text);

    // The text of the resource's one text asset (valid UTF-8, a mark
    // removed); nothing when the bundle held none.
    static std::optional<std::string> BundleText(const Resource& resource);
};
