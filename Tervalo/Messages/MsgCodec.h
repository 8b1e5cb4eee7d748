#pragma once
// Whole frames of single messages, built and read the way the message layer
// sends and receives them, for callers that have no connection: tests, tools
// and the benchmarks.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Utilites/Net/MsgBase.h"

class MsgCodec {
public:
    // A JSON message: WriteMsg, then the header and the text. A binary one:
    // its fields after the header, the length set to the bytes written and the
    // header written again. False, with a logged error, when the frame would
    // exceed 65,535 bytes.
    static bool Encode(MsgBase& msg, std::vector<uint8_t>& frame);

    // A new object of the frame's number. A binary body is read into an object
    // from the factory; a JSON body into an object built as the JSON reader
    // builds it, then InitJson runs; a frame without a body or with a body that
    // is not JSON gives a freshly constructed object. Null when the number has
    // no class or the frame is refused.
    static std::unique_ptr<MsgBase> Decode(std::span<const uint8_t> frame);
};
