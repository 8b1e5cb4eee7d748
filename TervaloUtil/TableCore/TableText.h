#pragma once
// The one formatter of table texts: {0}-style items through the runtime's
// bounds-checked formatting (stage::TryFormat). A table text is data, never a
// printf or fmt format, so a damaged one cannot read past its arguments; a
// text that does not format is returned as it stands and logged with its
// text number.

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

private:
    static void LogUnformatted(int nTextID);
};
