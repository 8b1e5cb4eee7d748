#pragma once
// Walks the INI pack (or, when resources are read raw, one file per
// registered INI number) and hands each file to its reader from IniManager.
//
// The container: int32 count, then per entry uint32 file number, int32
// length and the body (the INI text, gzip-compressed, then enciphered with
// the file key); entries carry no name. An entry whose number has no reader
// is skipped by its length ("failed to load Ini ID:<number>").
//
// An entry that does not decipher or decompress, or whose reader throws, is
// logged with its index and number, skipped and recorded in Report(); an
// empty pack, a count that cannot fit the bytes or a length past the end are
// recorded and end the walk.

#include "HaldenEngine/Config/ConfigPackParser.h"

#include <cstdint>
#include <filesystem>
#include <vector>

class IniPackParser : public ConfigPackParser {
public:
    IniPackParser() : ConfigPackParser("ini") {}
    explicit IniPackParser(std::vector<std::uint8_t> pack) : ConfigPackParser("ini", std::move(pack)) {}

    // False when the pack holds no bytes; true otherwise. The bytes are
    // released at the end.
    bool Parse();
    // Raw mode: the file of a registered name is configFolder/<name>.pak read
    // with the default encoding when the name contains "item", else
    // configFolder/<name>.ini read as UTF-8.
    bool ParseRaw(const std::filesystem::path& configFolder);
};
