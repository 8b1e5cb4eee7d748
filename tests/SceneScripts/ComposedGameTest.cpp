// The game's own composition, as the root script runs it at start-up:
// every seam answered by the game and every row member filled, each by a
// file of the project.

#include "SceneScripts/GameComposition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Core/SeamRegistry.h"

namespace {

class ComposedGameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    void TearDown() override { ResetRegistry::ResetAll(); }
};

TEST_F(ComposedGameTest, EverySeamIsAnsweredAndEveryRowFilledByAFileOfTheGame) {
    GameComposition::Install();
    std::vector<std::string> unexpected;
    for (const SeamRegistry::Line& line : SeamRegistry::Instance().Report()) {
        if (line.bGame && (!line.bRow || !line.filler.empty())) continue;
        unexpected.push_back(line.name + (line.bGame ? ": filled with no filler file" : ": not answered"));
    }
    EXPECT_EQ(unexpected, std::vector<std::string>{}) << "tervalo --seams lists every seam and row member";
}

}  // namespace
