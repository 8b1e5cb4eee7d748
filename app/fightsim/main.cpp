// fightsim: runs a whole fight headless, as the game plays it, from a JSON
// description (grid, fighters with their layers, skill slots and intervals,
// a coefficient row or formula texts, and cards per deck or a seed).
//
//   fightsim [--json] DESCRIPTION
//   fightsim --verified [--json] FIGHT
//
// Prints one line per finished result, then the outcome, the frames run and
// the fight time; --json prints the same as one JSON object. With
// --verified the file is a verified fight (the server's random list, the
// fighters and the rows they use): it prints the trace line of every action,
// then the action count, the win flag and the number of draws. A
// description that cannot be read or is refused gives one error line and
// exit code 2, and nothing is run.

#include "Fight/Harness/FightReport.h"
#include "Stage/runtime/TextReader.h"
#include "Tervalo/ServerFight/VerifiedFightDescription.h"
#include "Utilites/Logging/DebugCustom.h"
#include "app/ProgramLine.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <optional>
#include <string>

namespace {

using program::kRefused;

int Run(const std::string& path, bool json, bool verified) {
    if (const std::optional<std::string> problem = program::InputFileProblem(path)) {
        return program::Refuse("fightsim", *problem);
    }
    std::string readError;
    const std::optional<std::string> text = stage::TextReader::ReadAllBytes(path, readError);
    if (!text) {
        std::cerr << "fightsim: cannot read " << path << ": " << readError << '\n';
        return kRefused;
    }
    if (verified) {
        FightInput input;
        std::string error;
        DebugCustom::EnableLogError = false;
        const bool read = ReadVerifiedFight(*text, input, error);
        if (!read) {
            DebugCustom::EnableLogError = true;
            std::cerr << "fightsim: " << path << " refused: " << error << '\n';
            return kRefused;
        }
        const FightOutput out = simulate(input);
        DebugCustom::EnableLogError = true;
        if (json) {
            std::cout << VerifiedFightJson(out) << '\n';
        } else {
            for (const std::string& line : VerifiedFightLines(out)) std::cout << line << '\n';
        }
        return 0;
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs a whole fight from a JSON description and prints its results."};
    std::string path;
    bool json = false;
    bool verified = false;
    app.add_option("description", path, "the fight description (JSON)")->required();
    app.add_flag("--json", json, "print the results as one JSON object");
    app.add_flag("--verified", verified, "the file is a verified fight on the server's random list");
    if (const std::optional<int> code = program::Parse(app, "fightsim", argc, argv)) return *code;
    // Whatever a description sets off ends in one error line and a failure,
    // never in an abort.
    try {
        return Run(path, json, verified);
    } catch (const std::exception& e) {
        std::cerr << "fightsim: " << path << " failed: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "fightsim: " << path << " failed with an unknown error\n";
    }
    return 1;
}
