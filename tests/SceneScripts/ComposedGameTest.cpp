// The game's own composition, as the root script runs it at start-up: the
// seams that still run their stand-in are exactly the checked-in list, each
// naming the part of the game that will fill it.

#include "SceneScripts/GameComposition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Core/SeamRegistry.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/TestPaths.h"

namespace {

const std::string kWaitingList = std::string(TERVALO_FIXTURES_DIR) + "/waiting_seams.txt";

// The list's lines without its comments and blank lines.
std::vector<std::string> ReadWaitingList() {
    std::vector<std::string> lines;
    std::ifstream in(kWaitingList);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

class ComposedGameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    void TearDown() override { ResetRegistry::ResetAll(); }
};

TEST_F(ComposedGameTest, TheSeamsOnTheirStandInAreTheCheckedInList) {
    GameComposition::Install();
    ASSERT_TRUE(std::ifstream(kWaitingList).good()) << kWaitingList;
    const std::vector<std::string> waiting = ReadWaitingList();
    EXPECT_EQ(SeamRegistry::Instance().StandInLines(), waiting)
        << "a seam was answered or added: bring " << kWaitingList << " up to date (tervalo --seams)";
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
