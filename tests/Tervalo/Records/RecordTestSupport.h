#pragma once
// What the server record tests share: a record read as the client receives
// it, written as it sends it, and the python3 record-body fixture.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Utilites/Json/JsonBodyReader.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace recordtest {

// A record as received: slots read from the text, then converted.
template <class R>
R Read(const std::string& text) {
    nlohmann::json body;
    std::string error;
    EXPECT_TRUE(JsonBodyReader::Parse(text, body, error)) << error;
    R record{JsonRaw{}};
    JsonReadContext context;
    EXPECT_TRUE(record.ReadJsonBody(body, context)) << context.problem;
    record.InitJson();
    return record;
}

template <class R>
std::string Write(R record) {
    record.WriteJson();
    std::string out;
    record.WriteJsonBody(out);
    return out;
}

inline std::string RecordTool(const std::string& command, const std::string& body, const std::string& extra = "") {
    const auto path = externaltool::TempPath("record");
    externaltool::WriteFile(path, body);
    return externaltool::RunCommand("\"" + externaltool::Python() + "\" \"" +
                                    externaltool::Fixture("record_bodies.py") + "\" " + command + " \"" +
                                    path.string() + "\" " + extra)
        .out;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace recordtest
