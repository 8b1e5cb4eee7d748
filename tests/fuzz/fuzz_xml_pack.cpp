// The XML pack, walked to its end. The first byte picks the input's form
// (odd: a pack in the clear, sealed here; even: the pack's bytes as they
// stand). Each file goes to the game's receiver under its name and is parsed
// by the XML reader, as the start-up readers parse their files.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/Config/XmlPackParser.h"
#include "Utilites/Text/XML.h"

namespace {

class ParsingReceiver : public XMLWrapper {
public:
    void AddFile(const std::string& strName, const std::string& strInfo) override {
        GameXMLMgr::Instance().AddFile(strName, strInfo);
        const XML::Result doc = XML::Read(strInfo);
        if (doc) elements += doc.root->children.size();
    }
    std::size_t elements = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    XMLManager::ResetInstance();
    GameXMLMgr::ResetInstance();
    ParsingReceiver receiver;
    XMLManager::GetInstance().SetXmlMgr(&receiver);

    XmlPackParser parser(fuzz::PackFromInput(data, size, fuzz::kXmlPack));
    parser.Parse();
    parser.Report().Summary();
    for (const auto& step : GameXMLMgr::kStartupFiles) GameXMLMgr::Instance().GetFile(step.fileName);

    XMLManager::ResetInstance();
    GameXMLMgr::ResetInstance();
    return 0;
}
