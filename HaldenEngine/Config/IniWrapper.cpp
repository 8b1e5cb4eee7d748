/*
 * Wraps bytes or a file in a text reader that lives only during the ParseIni call, so ParseIni
 * must not keep it.
 */
#include "HaldenEngine/Config/IniWrapper.h"

#include "HaldenEngine/Config/ConfigTextFile.h"

void IniWrapper::Load(std::span<const std::uint8_t> data, stage::TextEncoding encoding) {
    stage::TextReader reader(data, encoding);
    ParseIni(reader, encoding);
}

void IniWrapper::Load(const std::string& strPath, stage::TextEncoding encoding) {
    ConfigTextFile::Read(strPath, encoding, [&](stage::TextReader& reader) { ParseIni(reader, encoding); });
}
