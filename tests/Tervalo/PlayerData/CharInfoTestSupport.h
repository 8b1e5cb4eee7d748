#pragma once
// Shared by the tests of the player data file and the character transfer:
// the real block factories registered anew for each test, and the samples of
// char_transfer.py.

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Tervalo/PlayerData/WorldBlocksTestSupport.h"

#include <sstream>
#include <string>
#include <vector>

class CharInfoTest : public WorldBlocksTest {
protected:
    void SetUp() override {
        WorldBlocksTest::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        // The hero block makes and writes its heroes as in the game.
        CHero::InstallHeroDataRows();
    }
    void TearDown() override {
        DataBlockFactoryManager::ResetInstance();
        WorldBlocksTest::TearDown();
    }

    static std::vector<std::uint8_t> Written(CharInfo& info) {
        auto memory = std::make_shared<MemoryByteStream>();
        StreamWrapper w(memory);
        EXPECT_TRUE(info.WriteFile(w));
        return memory->ToArray();
    }
    static ReadResult Read(CharInfo& info, const std::vector<std::uint8_t>& bytes) {
        StreamWrapper r(bytes);
        return info.Initialize(r);
    }
    // The lines char_transfer.py prints for the arguments, as bytes.
    static std::vector<std::vector<std::uint8_t>> Transfer(const std::string& args) {
        std::istringstream lines(
            externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("char_transfer.py") + " " + args)
                .out);
        std::vector<std::vector<std::uint8_t>> out;
        for (std::string hex; lines >> hex;) out.push_back(externaltool::FromHex(hex));
        return out;
    }
};
