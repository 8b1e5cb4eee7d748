#pragma once
// The receiver of XML configuration texts: every file's whole text is handed
// on with its name through AddFile. Parsing is each file's reader's business.

#include "Stage/runtime/TextEncoding.h"

#include <cstdint>
#include <span>
#include <string>

class XMLWrapper {
public:
    XMLWrapper() = default;
    virtual ~XMLWrapper() = default;
    XMLWrapper(const XMLWrapper&) = delete;
    XMLWrapper& operator=(const XMLWrapper&) = delete;

    // The receivers' common slots, in this order.
    virtual void Save() {}
    virtual void Clear() {}
    // The bytes as text (a byte-order mark overrides the encoding), then AddFile.
    virtual void Load(std::span<const std::uint8_t> data, const std::string& strName, stage::TextEncoding encoding);
    // An existing file's text (opened for reading only), then AddFile; a
    // missing file does nothing; a read error is logged with its message.
    virtual void Load(const std::string& strPath, const std::string& strName, stage::TextEncoding encoding);
    virtual void AddFile(const std::string& /*strName*/, const std::string& /*strInfo*/) {}
};
