// fightsim: runs a whole fight headless, as the game plays it, from a JSON
// description (grid, fighters with their layers, skill slots and intervals,
// a coefficient row or formula texts, and cards per deck or a seed).
//
//   fightsim [--json] DESCRIPTION
//
// Prints one line per finished result, then the outcome, the frames run and
// the fight time; --json prints the same as one JSON object. A description
// that cannot be read or is refused gives one error line and exit code 2,
// and nothing is run.

#include "Fight/Harness/FightReport.h"
#include "Utilites/Logging/DebugCustom.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr int kRefused = 2;

std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs a whole fight from a JSON description and prints its results."};
    std::string path;
    bool json = false;
    app.add_option("description", path, "the fight description (JSON)")->required();
    app.add_flag("--json", json, "print the results as one JSON object");
    CLI11_PARSE(app, argc, argv);

    const std::optional<std::string> text = ReadText(path);
    if (!text) {
        std::cerr << "fightsim: cannot read " << path << '\n';
        return kRefused;
    }
    fightharness::FightDescription description;
    // The refusal is this one line; the reader's own log line would repeat it.
    DebugCustom::EnableLogError = false;
    const ReadResult read = fightharness::ReadFightDescription(*text, description);
    DebugCustom::EnableLogError = true;
    if (!read) {
        std::cerr << "fightsim: " << path << " refused: " << read.Describe() << '\n';
        return kRefused;
    }
    fightharness::FightHarness fight(description);
    fight.Run();
    if (json) {
        std::cout << fightharness::ReportJson(fight) << '\n';
    } else {
        for (const std::string& line : fightharness::ReportLines(fight)) std::cout << line << '\n';
    }
    return 0;
}
