#pragma once
// The one gate through which a name that came from outside (a downloaded
// catalogue, a dependence list, a patch list, a server reply) becomes part of
// a local path.
//
// A relative text is accepted only when it is well-formed UTF-8 without NUL or
// other control characters, is not absolute (no leading "/" or "\", no drive
// or scheme prefix such as "C:" or "file:"), and has no ".." step. "\" counts
// as a separator, so "a\..\b" is refused as well. Empty steps and "." steps
// are dropped; the accepted form uses "/" only.
//
// JoinUnder additionally proves that the joined path stays below its base
// folder, comparing whole path components, so "/data/cache" never admits
// "/data/cache-old/x". ResolveUnder proves it once more on the file system,
// for readers of files that are there: a link inside the folder may lead
// anywhere inside it, never out.

#include <string>
#include <string_view>

namespace stage {

enum class PathRefusal {
    None,
    Empty,           // nothing left once empty and "." steps are dropped
    InvalidUtf8,
    ControlCharacter,  // NUL, U+0001..U+001F or U+007F
    Absolute,        // leading separator, drive letter or scheme prefix
    ParentStep,      // a ".." step
    OutsideBase,     // the joined path leaves the base folder
    LinkOutsideBase, // a link on the way leads out of the base folder, or
                     // the way cannot be followed to prove it does not
};

// The refusal's name for log lines ("ParentStep" and so on).
const char* PathRefusalName(PathRefusal refusal);

struct SafePathResult {
    std::string path;  // the accepted path; empty when refused
    PathRefusal refusal = PathRefusal::None;

    explicit operator bool() const { return refusal == PathRefusal::None; }
};

class SafePath {
public:
    // The relative text in its accepted form ("a//./b\c" gives "a/b/c"), or
    // the reason it is refused.
    static SafePathResult CheckRelative(std::string_view relative);

    // base + "/" + the accepted form of relative. The base is trusted (it
    // comes from the program's own settings) and is taken as written, less
    // trailing separators; an empty base means the current folder.
    static SafePathResult JoinUnder(std::string_view base, std::string_view relative);

    // JoinUnder, and then, with every link on the way followed as far as
    // the path exists, the real location must still lie below the base
    // folder's real location. The joined path is returned, not the links'
    // target, so messages name the file as it was asked for.
    static SafePathResult ResolveUnder(std::string_view base, std::string_view relative);

    // True when `path` names `base` itself or something below it, comparing
    // lexically normalised whole components.
    static bool IsUnder(std::string_view base, std::string_view path);
};

}  // namespace stage
