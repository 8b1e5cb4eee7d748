/*
 * Turns bytes or a file into text and passes it with the given name to the virtual AddFile, where
 * a derived receiver takes over.
 */
#include "HaldenEngine/Config/XMLWrapper.h"

#include "HaldenEngine/Config/ConfigTextFile.h"

#include <filesystem>

void XMLWrapper::Load(std::span<const std::uint8_t> data, const std::string& strName, stage::TextEncoding encoding) {
    AddFile(strName, stage::TextReader::Decode(data, encoding));
}

void XMLWrapper::Load(const std::string& strPath, const std::string& strName, stage::TextEncoding encoding) {
    std::error_code ec;
    // With the error code overload, a failed check counts as a missing file and does not throw.
    if (!std::filesystem::exists(strPath, ec)) return;
    ConfigTextFile::Read(strPath, encoding,
                         [&](stage::TextReader& reader) { AddFile(strName, std::string(reader.ReadToEnd())); });
}
