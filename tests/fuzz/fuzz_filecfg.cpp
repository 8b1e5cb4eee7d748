// The single-file configuration as it arrives from the file server: any
// text through its reader, then every entry looked up.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/SingleFileCfg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    SSingle_FileCfg cfg;
    SingleFileCfg::ReadFileCfg(std::string_view(reinterpret_cast<const char*>(data), size), cfg);
    for (const auto& entry : cfg.dicFileCfg) cfg.GetUseFile(entry.first);
    return 0;
}
