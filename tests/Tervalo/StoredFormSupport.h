#pragma once
// What the stored-form tests of the client records share: a record's bytes as
// written through StreamWrapper, and the same values packed by python3 struct.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Utilites/ExternalTool.h"

namespace storedform {

template <class Writer>
std::vector<uint8_t> Stored(Writer write) {
    auto stream = std::make_shared<MemoryByteStream>();
    StreamWrapper lf(stream);
    write(lf);
    return stream->ToArray();
}

inline std::string Hex(const std::vector<uint8_t>& bytes) {
    return externaltool::Hex(std::string(bytes.begin(), bytes.end()));
}

inline std::string PythonPack(const std::string& format, const std::string& values) {
    const auto r = externaltool::RunCommand(externaltool::Python() + " -c \"import struct; print(struct.pack('" +
                                            format + "', " + values + ").hex())\"");
    std::string out = r.out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace storedform
