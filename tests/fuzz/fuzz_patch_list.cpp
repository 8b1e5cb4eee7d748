// The patch file list as it arrives from the file server: any text through
// its reader. Every file it lists must have passed the path gate, since each
// becomes part of a local path later.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "HaldenEngine/Launcher/PathchFileList.h"
#include "Stage/runtime/SafePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    PathchFileList::ResetStatics();
    PathchFileList::ParseFileList(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& entry : PathchFileList::GetFileDictionary()) {
        if (!entry.second) std::abort();
        for (const FileDetail& file : entry.second->GetFileList()) {
            if (!stage::SafePath::CheckRelative(file.strPath)) std::abort();
        }
    }
    PathchFileList::ResetStatics();
    return 0;
}
