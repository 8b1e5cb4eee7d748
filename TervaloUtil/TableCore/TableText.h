#pragma once
// The one formatter of texts that are data (a table's text, a text the server,
// the player or a downloaded file gives): {0}-style items through the
// runtime's bounds-checked formatting (stage::TryFormat). Such a text is never
// a printf or fmt format, so a damaged one cannot read past its arguments; a
// text that does not format is returned as it stands and logged with its text
// number or the name its caller gives (a name made only then).

#include "Stage/runtime/TextFormat.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class TableText {
public:
    template <class... Args>
    static std::string Format(int nTextID, std::string_view strText, const Args&... args) {
        const std::array<stage::FormatArg, sizeof...(Args)> a{stage::MakeFormatArg(args)...};
        return FormatArgs(nTextID, strText, std::span<const stage::FormatArg>(a.data(), a.size()));
    }
    static std::string FormatArgs(int nTextID, std::string_view strText, std::span<const stage::FormatArg> args);

    // The same written over `out`, straight into its room: formatting into
    // a kept string of room enough allocates nothing. Neither the text nor
    // an argument may lie in `out`.
    template <class... Args>
    static void FormatInto(std::string& out, int nTextID, std::string_view strText, const Args&... args) {
        const std::array<stage::FormatArg, sizeof...(Args)> a{stage::MakeFormatArg(args)...};
        FormatArgsInto(out, nTextID, strText, std::span<const stage::FormatArg>(a.data(), a.size()));
    }
    static void FormatArgsInto(std::string& out, int nTextID, std::string_view strText,
                               std::span<const stage::FormatArg> args);

    // A text from outside the tables, named in the log by what it is ("the
    // server's puzzle text").
    template <class... Args>
    static std::string FormatNamed(std::string_view what, std::string_view strText, const Args&... args) {
        const std::array<stage::FormatArg, sizeof...(Args)> a{stage::MakeFormatArg(args)...};
        return FormatNamedArgs(what, strText, std::span<const stage::FormatArg>(a.data(), a.size()));
    }
    static std::string FormatNamedArgs(std::string_view what, std::string_view strText,
                                       std::span<const stage::FormatArg> args);
};
