#pragma once
// Names a player may type, or the server may send, that would be live label
// markup if composed unescaped: a colour with its pop and an underline, a
// link, bold and subscript tags, a lone bracket and a plain name. A screen
// shows each as typed: its label's visible text (without tags and the
// zero-width joiners an escape adds) holds the name unchanged.

#include <string>
#include <string_view>
#include <vector>

#include "Stage/ui/Markup.h"

namespace typednames {

inline const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"[ff0000]X[-][u]", "[url=http://x.example]Lin[/url]",
                                                "[b]Bo[/b][sub]", "a[b", "Mei"};
    return names;
}

// The text a label shows of its markup.
inline std::string Visible(std::string_view text) {
    std::string shown = stage::Markup::Strip(text);
    static constexpr std::string_view kJoiner = "\xE2\x80\x8D";
    for (std::size_t at; (at = shown.find(kJoiner)) != std::string::npos;) shown.erase(at, kJoiner.size());
    return shown;
}

// The label's runs carry no look the name's tags asked for.
inline bool Plain(std::string_view text) {
    for (const stage::Markup::Run& run : stage::Markup::Parse(text)) {
        if (run.underline || run.bold || run.script != 0 || !run.url.empty()) return false;
    }
    return true;
}

}  // namespace typednames
