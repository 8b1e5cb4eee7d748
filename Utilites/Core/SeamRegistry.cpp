/*
 * Keeps a table of named seams, each with a probe and an optional reset, and turns it into a
 * report. The probes run anew on each Report(), so a line tells the state at that moment; the row
 * members' lines follow, and ReportText() only formats the result. The table is made on first use
 * and registers its own reset then.
 */
#include "Utilites/Core/SeamRegistry.h"

#include <memory>
#include <utility>

#include "Utilites/Core/HubRow.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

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
}

void SeamRegistry::Add(std::string name, std::string filler, std::function<bool()> installed,
                       std::function<void()> reset) {
    for (Entry& entry : m_entries) {
        if (entry.name != name) continue;
        // The entry is overwritten where it stands, so a seam added again keeps its place in the
        // report.
        entry.filler = std::move(filler);
        entry.installed = std::move(installed);
        entry.reset = std::move(reset);
        entry.bSelfInstalled = false;
        return;
    }
    m_entries.push_back(Entry{std::move(name), std::move(filler), std::move(installed), std::move(reset), false});
}

void SeamRegistry::ResetSeams() const {
    // Resets run in the order added; one that adds a new seam would invalidate this walk.
    for (const Entry& entry : m_entries)
        if (entry.reset) entry.reset();
}

void SeamRegistry::AddSelfInstalled(std::string name, std::string owner, std::function<void()> reset) {
    // The name is copied, not moved, because the loop below still compares with it; Add has just
    // cleared the flag that loop sets.
    Add(name, std::move(owner), [] { return true; }, std::move(reset));
    for (Entry& entry : m_entries)
        if (entry.name == name) entry.bSelfInstalled = true;
}

std::vector<SeamRegistry::Line> SeamRegistry::Report() const {
    std::vector<Line> lines;
    lines.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        // An empty probe counts as not installed; calling it would throw.
        const bool bGame = entry.installed && entry.installed();
        const bool bShowFiller = !bGame || entry.bSelfInstalled;
        lines.push_back(Line{entry.name, bGame, bShowFiller ? entry.filler : std::string()});
    }
    for (const HubRowMember::Line& row : HubRowMember::Lines())
        lines.push_back(Line{std::string(row.name), row.bFilled, std::string(row.filler), true});
    return lines;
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
