// The asset dependence file as it arrives from the file server: any text
// through its reader, which enters every dependence bundle it names into the
// resource catalogue.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/ResInfosResource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    AssetDependenceResource::ResetDependences();
    ResInfosResource::ResetCatalogue();
    AssetDependenceResource::LoadResDepend(std::string_view(reinterpret_cast<const char*>(data), size));
    AssetDependenceResource::ResetDependences();
    ResInfosResource::ResetCatalogue();
    return 0;
}
