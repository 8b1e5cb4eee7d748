#pragma once
// Shared by the player-data tests: an in-memory credential vault for every
// test, block bodies as bytes, and the struct samples of player_blocks.py.

#include "Stage/device/CredentialVault.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Utilites/Data/DataBlock.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override { GameCredentials::Install(stage::CredentialVault::InMemory()); }
    // Never the game's own vault files: the next test installs its own.
    void TearDown() override { GameCredentials::Install(stage::CredentialVault::InMemory()); }

    static const std::map<std::string, std::string>& Samples() {
        static const auto samples = externaltool::FixtureSamples("player_blocks.py");
        return samples;
    }
    static std::vector<std::uint8_t> Sample(const std::string& name) {
        return externaltool::FromHex(Samples().at(name));
    }

    static std::vector<std::uint8_t> Body(DataBlock& block) {
        auto memory = std::make_shared<MemoryByteStream>();
        StreamWrapper w(memory);
        EXPECT_TRUE(block.WriteBlockData(w));
        return memory->ToArray();
    }
    // Reads a body as the file does: the stored version in m_uVersion while
    // it reads, the block's own afterwards.
    static bool ReadBody(DataBlock& block, const std::vector<std::uint8_t>& bytes, std::uint32_t version,
                         std::int32_t* consumed = nullptr) {
        StreamWrapper r(bytes);
        const std::uint32_t own = block.m_uVersion;
        block.m_uVersion = version;
        const bool ok = block.ReadBlockData(r);
        block.m_uVersion = own;
        if (consumed != nullptr) *consumed = r.GetOffset();
        return ok;
    }
    static bool Contains(const std::vector<std::uint8_t>& bytes, const std::string& text) {
        return std::string(bytes.begin(), bytes.end()).find(text) != std::string::npos;
    }
};
