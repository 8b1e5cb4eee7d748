#include "Utilites/Core/HubRow.h"

#include <algorithm>

namespace {

// The filling file as the project names it: the compiler hands over the
// path it was given. Cut the project's root, which this file's own path
// shows; an object made in another checkout of the project (a shared
// compiler cache) names that checkout's root, so failing that the path is
// cut before its first folder that is one of the project's own.
std::string_view ProjectPath(const char* file) {
    static constexpr std::string_view kSelf = "Utilites/Core/HubRow.cpp";
    static constexpr std::string_view kFolders[] = {"Tervalo/", "TervaloEx/", "TervaloUtil/", "SceneScripts/",
                                                    "HaldenEngine/", "Utilites/", "Stage/", "tests/", "app/", "bench/"};
    static const std::string_view root = [] {
        const std::string_view self = __builtin_FILE();
        return self.ends_with(kSelf) ? self.substr(0, self.size() - kSelf.size()) : std::string_view();
    }();
    std::string_view path = file ? file : "";
    if (!root.empty() && path.starts_with(root)) return path.substr(root.size());
    std::size_t cut = std::string_view::npos;
    for (const std::string_view folder : kFolders) {
        for (std::size_t at = path.find(folder); at != std::string_view::npos; at = path.find(folder, at + 1)) {
            if (at == 0 || path[at - 1] == '/') {
                cut = std::min(cut, at);
                break;
            }
        }
    }
    return cut == std::string_view::npos ? path : path.substr(cut);
}

}  // namespace

HubRowMember::HubRowMember(const char* name) : m_name(name), m_next(s_first) {
    if (s_first) s_first->m_prev = this;
    s_first = this;
}

HubRowMember::~HubRowMember() {
    if (m_prev) m_prev->m_next = m_next;
    else s_first = m_next;
    if (m_next) m_next->m_prev = m_prev;
}

std::vector<HubRowMember::Line> HubRowMember::Lines() {
    std::vector<Line> lines;
    for (const HubRowMember* member = s_first; member; member = member->m_next)
        lines.push_back(Line{member->m_name, member->m_bFilled, ProjectPath(member->m_filler)});
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.name < b.name; });
    return lines;
}

std::string HubRowMember::LinesText() {
    std::string text;
    for (const Line& line : Lines()) {
        text += line.name;
        text += line.bFilled ? "\tgame\t" : "\tempty";
        text += line.filler;
        text += '\n';
    }
    return text;
}
