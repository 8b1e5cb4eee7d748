#pragma once
// The bodies that tests/fixtures/message_bodies.py builds with python3's
// struct, json and zlib, and the round trips the message tests make with them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Messages/MsgCodec.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace bodies {

inline std::string Run(const std::string& args) {
    const std::string cmd = "\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                            "/message_bodies.py\" " + args;
    return externaltool::RunCommand(cmd).out;
}

inline std::vector<uint8_t> Frame(const std::string& name) { return msgtest::FromHex(Run("frame " + name)); }
inline std::string Json(const std::string& name) { return Run("json " + name); }

// The JSON body a request sends: WriteJson, then the text after the header.
inline std::string Body(MsgBase& msg) {
    std::vector<uint8_t> frame;
    if (!MsgCodec::Encode(msg, frame) || frame.size() < 17) return "<refused>";
    return std::string(frame.begin() + 17, frame.end());
}
inline std::string Body(MsgBase&& msg) { return Body(msg); }

using msgtest::DecodeAs;

// A received JSON reply of the number with the body text.
template <class T>
std::unique_ptr<T> Reply(int16_t number, const std::string& text) {
    return DecodeAs<T>(msgtest::JsonFrame(number, text));
}

// A request as its sender makes it: the constructor, then Init(0).
template <class T>
T Request() {
    T msg;
    msg.Init(0);
    return msg;
}

}  // namespace bodies
