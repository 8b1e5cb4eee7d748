// The INI pack, walked to its end. The first byte picks the input's form
// (odd: a pack in the clear, sealed here; even: the pack's bytes as they
// stand). Numbers 1 to 4 have a reader that takes the text line by line as
// key=value pairs under [section] lines; the game registers no INI reader,
// so this one stands for whichever comes.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/IniManager.h"
#include "HaldenEngine/Config/IniPackParser.h"
#include "Stage/runtime/TextReader.h"

namespace {

class KeyValueIni : public IniWrapper {
public:
    void ParseIni(stage::TextReader& fRead, stage::TextEncoding /*encoding*/) override {
        std::string section;
        std::string_view line;
        while (fRead.ReadLine(line)) {
            if (!line.empty() && line.front() == '[') {
                const auto close = line.find(']');
                section = std::string(line.substr(1, close == std::string_view::npos ? close : close - 1));
                continue;
            }
            const auto eq = line.find('=');
            if (eq == std::string_view::npos) continue;
            values[section + "." + std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
        }
    }
    std::map<std::string, std::string> values;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    IniManager::ResetInstance();
    IniManager& manager = IniManager::GetInstance();
    for (std::uint32_t n = 1; n <= 4; ++n) {
        manager.AddCreateIni(n, [] { return std::make_shared<KeyValueIni>(); }, "ini/I" + std::to_string(n));
    }
    IniPackParser parser(fuzz::PackFromInput(data, size, fuzz::kIniPack));
    parser.Parse();
    parser.Report().Summary();
    IniManager::ResetInstance();
    return 0;
}
