// The quest pack, walked to its end. The first byte picks the input's form
// (odd: a pack in the clear, sealed here; even: the pack's bytes as they
// stand). The first quest file and numbers 1 to 4 have a reader that keeps
// the bytes and parses them line by line when they arrive; the game
// registers no quest reader, so this one stands for whichever comes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/QuestManager.h"
#include "HaldenEngine/Config/QuestPackParser.h"
#include "Stage/runtime/TextReader.h"

namespace {

class LineQuest : public QuestWrapper {
public:
    void SetQuestRawByte(int iQuestID, std::vector<std::uint8_t> quest) override {
        ParseQuestFromBytes(quest, iQuestID, stage::TextEncoding::Utf8);
    }
    void ParseQuest(stage::TextReader& fRead, int /*nQuestID*/, stage::TextEncoding /*encoding*/) override {
        std::string_view line;
        while (fRead.ReadLine(line)) lines += 1 + line.size();
    }
    std::size_t lines = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    QuestManager::ResetInstance();
    QuestManager& manager = QuestManager::GetInstance();
    const auto create = [] { return std::make_shared<LineQuest>(); };
    manager.AddCreateQuest(QuestPackParser::kFirstQuestFile, create, "quest/Q3101");
    for (std::uint32_t n = 1; n <= 4; ++n) manager.AddCreateQuest(n, create, "quest/Q" + std::to_string(n));
    QuestPackParser parser(fuzz::PackFromInput(data, size, fuzz::kQuestPack));
    parser.Parse();
    parser.Report().Summary();
    QuestManager::ResetInstance();
    return 0;
}
