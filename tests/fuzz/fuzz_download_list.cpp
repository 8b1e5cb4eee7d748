// The downloaded-file list as a damaged disk or another program may leave
// it. No name it reads may break the rules of a recorded name, and the list
// must survive a rewrite: written whole and read again, it holds the same
// names in the same order.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "HaldenEngine/Launcher/DownLoadFileList.h"
#include "Stage/prefs/AppFolders.h"
#include "Utilites/Config/GlobleConfig_IP.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto d = fuzz::TempPath("downloadlist");
        stage::AppFolders::SetPersistentDataPath(d);
        return d;
    }();
    return dir;
}

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& entry : DownLoadFileList::Instance().Names()) out.push_back(entry.first);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::filesystem::path& folder = Folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    fuzz::WriteFile(folder / GlobleConfig_IP::s_strDownFileList, std::span(data, size));

    DownLoadFileList::ResetInstance();
    DownLoadFileList::Instance().ReadFileList();
    const std::vector<std::string> read = Names();
    for (const std::string& name : read) {
        if (!DownLoadFileList::IsRecordableName(name)) std::abort();
    }
    DownLoadFileList::Instance().WriteFileList();

    DownLoadFileList::ResetInstance();
    DownLoadFileList::Instance().ReadFileList();
    if (Names() != read) std::abort();

    DownLoadFileList::ResetInstance();
    std::filesystem::remove_all(folder, ec);
    return 0;
}
