// The version files of the launcher: the first byte picks the file server's
// version bundle (odd) or the app package's main version file (even); the
// rest is the text asset's bytes. Every replacement path the main version
// file gives must have passed the path gate.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "HaldenEngine/Launcher/MainVersionResource.h"
#include "HaldenEngine/Launcher/VersionResource.h"
#include "Stage/runtime/SafePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const bool server = (in.Byte() & 1) != 0;
    const auto bytes = in.Rest();
    if (server) {
        VersionResource::ResetStatics();
        VersionResource::ParseVersionBytes(bytes);
        VersionResource::ResetStatics();
    } else {
        MainVersionResource::ResetStatics();
        MainVersionResource::ParseMainVersionBytes(bytes);
        for (const auto& pair : MainVersionResource::g_CfgFakePair) {
            if (!stage::SafePath::CheckRelative(pair.second)) std::abort();
            MainVersionResource::GetCfgFakeURL(pair.first);
        }
        MainVersionResource::ResetStatics();
    }
    return 0;
}
