#pragma once
// The one formatter of table texts: {0}-style items through the runtime's
// bounds-checked formatting (stage::TryFormat). A table text is data, never a
// printf or fmt format, so a damaged one cannot read past its arguments; a
// text that does not format is returned as it stands and logged with its
// text number.

#include "Stage/runtime/TextFormat.h"

#include <string>
#include <string_view>

class TableText {
public:
    template <class... Args>
    static std::string Format(int nTextID, std::string_view strText, const Args&... args) {
        std::string out;
        if (stage::TryFormat(out, strText, args...)) return out;
        LogUnformatted(nTextID);
        return std::string(strText);
    }

private:
    static void LogUnformatted(int nTextID);
};
