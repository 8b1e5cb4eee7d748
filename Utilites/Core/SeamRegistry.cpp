#include "Utilites/Core/SeamRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/HubRow.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

struct AskedLog {
    std::map<std::type_index, std::string> typeNames;
    std::set<std::pair<std::string, std::string>> asked;
    // The asking call sites already seen, so a stand-in asked every frame
    // costs one lookup. Keyed by the addresses of the type's name and of
    // the operation's text, compared without reading either: a type whose
    // name two copies of its type information hold is only looked up once
    // more, and `asked` still logs each operation once.
    std::set<std::pair<const void*, const void*>> seenSites;
};

AskedLog& Asked() {
    static AskedLog log;
    return log;
}

std::unique_ptr<SeamRegistry>& InstanceSlot() {
    static std::unique_ptr<SeamRegistry> instance;
    return instance;
}

}  // namespace

SeamRegistry& SeamRegistry::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        slot = std::make_unique<SeamRegistry>();
        // Every seam back on its stand-in before the table that knows how
        // is forgotten.
        ResetRegistry::Register([] {
            Instance().ResetSeams();
            ResetInstance();
        });
    }
    return *slot;
}

void SeamRegistry::ResetInstance() {
    InstanceSlot().reset();
    Asked() = AskedLog{};
}

void SeamRegistry::Add(std::string name, std::string filler, std::function<bool()> installed,
                       std::function<void()> reset) {
    for (Entry& entry : m_entries) {
        if (entry.name != name) continue;
        entry.filler = std::move(filler);
        entry.installed = std::move(installed);
        entry.reset = std::move(reset);
        entry.bSelfInstalled = false;
        return;
    }
    m_entries.push_back(Entry{std::move(name), std::move(filler), std::move(installed), std::move(reset), false});
}

void SeamRegistry::ResetSeams() const {
    for (const Entry& entry : m_entries)
        if (entry.reset) entry.reset();
}

void SeamRegistry::NameType(std::type_index type, std::string name) { Asked().typeNames[type] = std::move(name); }

void SeamRegistry::AddSelfInstalled(std::string name, std::string owner, std::function<void()> reset) {
    Add(name, std::move(owner), [] { return true; }, std::move(reset));
    for (Entry& entry : m_entries)
        if (entry.name == name) entry.bSelfInstalled = true;
}

std::vector<SeamRegistry::Line> SeamRegistry::Report() const {
    std::vector<Line> lines;
    lines.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        const bool bGame = entry.installed && entry.installed();
        const bool bShowFiller = !bGame || entry.bSelfInstalled;
        lines.push_back(Line{entry.name, bGame, bShowFiller ? entry.filler : std::string()});
    }
    for (const HubRowMember::Line& row : HubRowMember::Lines())
        lines.push_back(Line{std::string(row.name), row.bFilled, std::string(row.filler), true});
    return lines;
}

std::size_t SeamRegistry::StandInCount() const {
    std::size_t count = 0;
    for (const Line& line : Report()) count += line.bGame ? 0 : 1;
    return count;
}

std::string SeamRegistry::ReportText() const {
    std::string text;
    for (const Line& line : Report()) {
        text += line.name;
        if (line.bRow) {
            text += line.bGame ? "\tgame\t" + line.filler + "\n" : "\tempty\n";
            continue;
        }
        text += line.bGame ? "\tgame" : "\tstand-in";
        text += line.filler.empty() ? "\n" : "\t" + line.filler + "\n";
    }
    return text;
}

std::vector<std::string> SeamRegistry::StandInLines() const {
    std::vector<std::string> lines;
    for (const Line& line : Report())
        if (!line.bGame) lines.push_back(line.name + ": " + (line.bRow ? "empty" : line.filler));
    return lines;
}

std::string SeamRegistry::OperationName(std::string_view signature) {
    // Cut the parameter list (the last bracketed group, before any
    // qualifiers), then the return type before the name. Brackets inside the
    // name (a template's arguments, clang's "(anonymous namespace)") stay.
    std::string_view head = signature;
    if (const std::size_t close = signature.rfind(')'); close != std::string_view::npos) {
        int depth = 0;
        for (std::size_t i = close + 1; i-- > 0;) {
            if (signature[i] == ')') ++depth;
            if (signature[i] == '(' && --depth == 0) {
                head = signature.substr(0, i);
                break;
            }
        }
    }
    int depth = 0;
    for (std::size_t i = head.size(); i-- > 0;) {
        const char c = head[i];
        if (c == '>' || c == ')') ++depth;
        if ((c == '<' || c == '(') && depth > 0) --depth;
        if (c == ' ' && depth == 0) return std::string(head.substr(i + 1));
    }
    return std::string(head);
}

void SeamRegistry::StandInAsked(std::type_index seam, std::string_view operation) {
    AskedLog& log = Asked();
    // insert, not emplace: a site seen before (every frame's ask) makes no
    // node.
    if (!log.seenSites.insert({seam.name(), operation.data()}).second) return;
    auto it = log.typeNames.find(seam);
    if (it == log.typeNames.end()) {
        // A seam the table does not name: its type's own name.
        int status = 0;
        char* readable = abi::__cxa_demangle(seam.name(), nullptr, nullptr, &status);
        it = log.typeNames.emplace(seam, status == 0 && readable ? readable : seam.name()).first;
        std::free(readable);
    }
    StandInAsked(std::string_view(it->second), operation);
}

void SeamRegistry::StandInAsked(std::string_view seam, std::string_view operation) {
    std::string op = OperationName(operation);
    auto [it, bNew] = Asked().asked.emplace(std::string(seam), std::move(op));
    if (!bNew) return;
    DebugCustom::Log("seam " + it->first + " stands in, asked by " + it->second);
}
