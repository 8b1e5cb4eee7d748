#pragma once
// Walks the XML pack (or, when resources are read raw, the files listed in
// XMLManager) and hands each file's text with its name to the installed
// receiver.
//
// The container: int32 count, then per entry int32 length and the Base64
// text of the enciphered file name, int32 length and the body (the file's
// text, gzip-compressed, then enciphered with the file key). Without a
// receiver every entry is read and dropped.
//
// An entry whose name or body does not decipher, or whose body does not
// decompress, is logged with its index and name, skipped and recorded in
// Report(); an empty pack, a count that cannot fit the bytes or a length past
// the end are recorded and end the walk. A pack name is only ever a key of
// the receiver, never a path.

#include "HaldenEngine/Config/ConfigPackParser.h"

#include <cstdint>
#include <filesystem>
#include <vector>

class XmlPackParser : public ConfigPackParser {
public:
    XmlPackParser() : ConfigPackParser("xml") {}
    explicit XmlPackParser(std::vector<std::uint8_t> pack) : ConfigPackParser("xml", std::move(pack)) {}

    // False when the pack holds no bytes; true otherwise.
    bool Parse();
    // Raw mode: each listed file is dataFolder/config/<name>, handed on by
    // path under its key, while a receiver is installed.
    bool ParseRaw(const std::filesystem::path& configFolder);
    // Raw mode only, and only when no listed name is empty: the monster
    // configuration of a scene, "/World/Scene-<map>/Scene-<map>/Scene-<map>.M<level>.monstercfg.xml"
    // (without ".M<level>" for level 0) under configFolder/config, handed by
    // path with an empty name. True when it was handed on.
    bool LoadSceneMonsterConfig(const std::filesystem::path& configFolder, std::uint32_t uMapID,
                                std::uint32_t uMaplevel);
};
