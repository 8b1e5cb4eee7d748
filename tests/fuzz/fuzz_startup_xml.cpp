// The other start-up XML files the XML pack brings, each through its reader:
// the first byte picks the colour table, the banned characters, the banned
// words or the background download list; the rest is the text. A banned-text
// list read is then asked about a few names, and the download list walked.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/UndueCharXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"
#include "HaldenEngine/Download/BackDownLoadMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const std::uint8_t kind = in.Byte() % 4;
    const stage::NullableString text{std::string(in.RestText())};
    static const char* const kNames[] = {"侠客", "a b", "name\xE2\x80\x8B", "", "\xF0\x9F\x98\x80x"};

    switch (kind) {
        case 0: {
            CColor_Configure::ResetInstance();
            CColor_Configure& colours = CColor_Configure::Instance();
            colours.LoadXML(text);
            for (const auto& entry : colours.color_configure) {
                colours.getColorString(entry.first);
                colours.getColorex(entry.first);
                colours.getColor(entry.first);
            }
            CColor_Configure::ResetInstance();
            break;
        }
        case 1:
            UndueCharXML::ResetInstance();
            UndueCharXML::Instance().LoadXML(text);
            for (const char* name : kNames) UndueCharXML::Instance().CheckCharInLow(name);
            UndueCharXML::ResetInstance();
            break;
        case 2:
            UndueWordXML::ResetInstance();
            UndueWordXML::Instance().LoadXML(text);
            for (const char* name : kNames) UndueWordXML::Instance().CheckCharInLow(name);
            UndueWordXML::ResetInstance();
            break;
        default: {
            BackDownLoadMgr::ResetInstance();
            BackDownLoadMgr& downloads = BackDownLoadMgr::Instance();
            downloads.ReadXML(text);
            std::size_t files = 0;
            for (const auto& scene : downloads.GetBackDownloadFileList()) {
                if (scene.second) files += scene.second->size();
            }
            (void)files;
            BackDownLoadMgr::ResetInstance();
            break;
        }
    }
    return 0;
}
