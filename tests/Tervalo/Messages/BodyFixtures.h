#pragma once
// The bodies that tests/fixtures/message_bodies.py builds with python3's
// struct, json and zlib, and the round trips the message tests make with them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Messages/MsgCodec.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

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

// A request's JSON body as python3's json reads it: "key=value" pairs, the
// values as json.dumps writes them, one line.
inline std::string BodyPairs(MsgBase& msg) {
    const auto file = externaltool::TempPath("requestbody");
    externaltool::WriteFile(file, Body(msg));
    const std::string decoded =
        externaltool::RunCommand(externaltool::Python() +
                                 " -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                                 "print(' '.join(k + '=' + json.dumps(d[k]) for k in d))\" \"" +
                                 file.string() + "\"")
            .out;
    std::filesystem::remove(file);
    return decoded;
}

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
