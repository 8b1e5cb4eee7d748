// A scene configuration from the file server, read with the scene blocks
// registered as the scene manager registers them. A file that reads is
// written and read again: the second read must succeed, hold every scenery
// record of the first (bone records in their own list included) and write
// the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "HaldenEngine/Scene/EntityInfoListData.h"
#include "HaldenEngine/Scene/SceneCfg.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Streams/MemoryByteStream.h"

namespace {

void RegisterOnce() {
    static const bool done = [] {
        SceneCfg::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        return true;
    }();
    (void)done;
}

std::vector<std::uint8_t> Written(SceneCfg& cfg) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    if (!cfg.WriteFile(w)) std::abort();
    return memory->ToArray();
}

// Each record of a list in its saved form.
std::vector<std::vector<std::uint8_t>> Records(const std::vector<EntityBaseInfo>& list) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const EntityBaseInfo& info : list) {
        auto memory = std::make_shared<MemoryByteStream>();
        StreamWrapper w(memory);
        info.Save(w);
        out.push_back(memory->ToArray());
    }
    return out;
}

bool SameRecords(SceneCfg& a, SceneCfg& b) {
    EntityInfoListData* la = a.GetEntityInfoListModel();
    EntityInfoListData* lb = b.GetEntityInfoListModel();
    if (la == nullptr || lb == nullptr) return la == lb;
    return Records(la->GetListEntity()) == Records(lb->GetListEntity()) &&
           Records(la->GetListBoneEntity()) == Records(lb->GetListBoneEntity());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    RegisterOnce();
    SceneCfg cfg;
    StreamWrapper in(std::span<const std::uint8_t>(data, size));
    if (!cfg.Initialize(in)) return 0;
    const std::vector<std::uint8_t> once = Written(cfg);
    SceneCfg again;
    StreamWrapper back(once);
    if (!again.Initialize(back)) std::abort();
    if (!SameRecords(cfg, again)) std::abort();
    if (Written(again) != once) std::abort();
    return 0;
}
