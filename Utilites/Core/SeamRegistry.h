#pragma once
// Every seam of the game in one table: each place where a manager asks a
// higher part of the game through a replaceable answer (a HostSlot, a
// SetHost, a function slot), whether the game has installed its answer, and,
// while a stand-in answers, the part of the game that will fill it. The
// composition registers the seams at start-up; `tervalo --seams` prints the
// report.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SeamRegistry {
public:
    struct Line {
        std::string name;
        bool bGame = false;
        // The part of the game that fills the seam; shown while it stands in,
        // or for a game answer that its owner installs when it is made.
        std::string filler;
        bool bRow = false;
    };

    static SeamRegistry& Instance();

    // A seam and its probe: true once the game's answer is installed. A seam
    // added again under the same name replaces the first entry (the start-up
    // may run more than once in a process, as tests do).
    // `reset` puts the seam back on its stand-in (ResetSeams).
    void Add(std::string name, std::string filler, std::function<bool()> installed,
             std::function<void()> reset = {});
    // A seam whose game answer its owner installs when it is made (owner:
    // "the login screen's controller"); reported as game, with the owner.
    void AddSelfInstalled(std::string name, std::string owner, std::function<void()> reset = {});
    // The seams in the order added, then every row member alive
    // (HubRow.h) by name: filled (bGame) with its filling file, or empty.
    std::vector<Line> Report() const;
    // "name<TAB>game", "name<TAB>stand-in<TAB>filler", a row's
    // "name<TAB>game<TAB>file" or "name<TAB>empty", a line each.
    std::string ReportText() const;

    // Tests only: every seam with a reset back on its stand-in.
    void ResetSeams() const;
    // Tests only: forget every entry.
    static void ResetInstance();

private:
    struct Entry {
        std::string name;
        std::string filler;
        std::function<bool()> installed;
        std::function<void()> reset;
        bool bSelfInstalled = false;
    };
    std::vector<Entry> m_entries;
};
