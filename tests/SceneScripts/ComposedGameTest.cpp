// The game's own composition, as the root script runs it at start-up:
// every seam answered by the game and every row member filled, each by a
// file of the project, but for the members named below with why they stay
// empty.

#include "SceneScripts/GameComposition.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Core/SeamRegistry.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"

namespace {

// The row members no part of the game fills yet, and why.
const std::map<std::string, std::string> kLeftEmpty = {
};

class ComposedGameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    void TearDown() override { ResetRegistry::ResetAll(); }
};

TEST_F(ComposedGameTest, EverySeamIsAnsweredAndEveryRowFilledByAFileOfTheGame) {
    GameComposition::Install();
    std::vector<std::string> unexpected;
    std::map<std::string, std::string> stillEmpty;
    for (const SeamRegistry::Line& line : SeamRegistry::Instance().Report()) {
        const bool bExcused = line.bRow && kLeftEmpty.contains(line.name);
        if (bExcused && !line.bGame) stillEmpty.emplace(line.name, kLeftEmpty.at(line.name));
        if (bExcused || (line.bGame && (!line.bRow || !line.filler.empty()))) continue;
        unexpected.push_back(line.name + (line.bGame ? ": filled with no filler file" : ": not answered"));
    }
    EXPECT_EQ(unexpected, std::vector<std::string>{}) << "tervalo --seams lists every seam and row member";
    EXPECT_EQ(stillEmpty, kLeftEmpty) << "a member of the list is filled now: take it off the list";
}

TEST_F(ComposedGameTest, TheStartUpLogsHowManySeamsStandIn) {
    GameComposition::Install();
    const SeamRegistry& registry = SeamRegistry::Instance();
    stage::LogCapture capture;
    GameComposition::LogStandIns();
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"seams: " + std::to_string(registry.StandInCount()) +
                                                           " of " + std::to_string(registry.Report().size()) +
                                                           " run their stand-in (tervalo --seams lists them)"});
}

}  // namespace
