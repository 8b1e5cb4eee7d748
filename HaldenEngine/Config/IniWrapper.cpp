#include "HaldenEngine/Config/IniWrapper.h"

#include "Utilites/DebugCustom.h"

#include <exception>

void IniWrapper::Load(std::span<const std::uint8_t> data, stage::TextEncoding encoding) {
    stage::TextReader reader(data, encoding);
    ParseIni(reader, encoding);
}

void IniWrapper::Load(const std::string& strPath, stage::TextEncoding encoding) {
    try {
        std::string error;
        auto reader = stage::TextReader::OpenFile(strPath, encoding, error);
        if (!reader) {
            DebugCustom::LogError(error);
            return;
        }
        ParseIni(*reader, encoding);
    } catch (const std::exception& e) {
        DebugCustom::LogError(e.what());
    }
}
