#pragma once
// The item, bag and warehouse replies with bodies that
// tests/fixtures/item_bodies.py builds with python3's json, handed to the
// real router.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "tests/TestPaths.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace itembodies {

// The body of the reply with its slots ("RT=3 OD=77").
inline std::string Body(std::int16_t number, const std::string& slots) {
    return externaltool::RunCommand("\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                                    "/item_bodies.py\" " + std::to_string(number) + " " + slots)
        .out;
}

// The reply of the number with its slots, through the router.
inline void Route(std::int16_t number, const std::string& slots) {
    const std::string body = Body(number, slots);
    ASSERT_FALSE(body.empty()) << number << " " << slots;
    std::unique_ptr<MsgBase> msg = MsgCodec::Decode(msgtest::JsonFrame(number, body));
    ASSERT_TRUE(msg) << number << " " << body;
    JasonMsgRouter::Instance().ProcessJasonMsg(*msg);
}

}  // namespace itembodies
