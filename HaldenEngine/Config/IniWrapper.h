#pragma once
// The base of an INI file reader: a reader class parses the whole text in
// ParseIni. No INI syntax is fixed here; each reader class defines its own.

#include "Stage/runtime/TextEncoding.h"

#include <cstdint>
#include <span>
#include <string>

class IniWrapper {
public:
    IniWrapper() = default;
    virtual ~IniWrapper() = default;
    IniWrapper(const IniWrapper&) = delete;
    IniWrapper& operator=(const IniWrapper&) = delete;

    // The readers' common slots, in this order.
    virtual void Save() {}
    virtual void Clear() {}
    // A text reader over the bytes (a byte-order mark overrides the encoding)
    // handed to ParseIni.
    virtual void Load(std::span<const std::uint8_t> data, stage::TextEncoding encoding);
    // The same over a file, opened for reading only. A file that cannot be
    // read, or a reader that throws, is logged with the error's message.
    virtual void Load(const std::string& strPath, stage::TextEncoding encoding);
    virtual void ParseIni(stage::TextReader& /*fRead*/, stage::TextEncoding /*encoding*/) {}
};
