#include "HaldenEngine/Config/XMLWrapper.h"

#include "Utilites/DebugCustom.h"

#include <exception>
#include <filesystem>

void XMLWrapper::Load(std::span<const std::uint8_t> data, const std::string& strName, stage::TextEncoding encoding) {
    AddFile(strName, stage::TextReader::Decode(data, encoding));
}

void XMLWrapper::Load(const std::string& strPath, const std::string& strName, stage::TextEncoding encoding) {
    std::error_code ec;
    if (!std::filesystem::exists(strPath, ec)) return;
    try {
        std::string error;
        auto reader = stage::TextReader::OpenFile(strPath, encoding, error);
        if (!reader) {
            DebugCustom::LogError(error);
            return;
        }
        AddFile(strName, std::string(reader->ReadToEnd()));
    } catch (const std::exception& e) {
        DebugCustom::LogError(e.what());
    }
}
