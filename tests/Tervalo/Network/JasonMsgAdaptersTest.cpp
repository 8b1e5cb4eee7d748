// The typed adapters of the routing table and the table of handlers they
// fill: every route hands its reply over as the class of its number, a reply
// of another class is refused, and a handler keeps its first entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Messages/JasonMsgRoutes.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "tests/Tervalo/Messages/JasonMsgEveryRoute.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// What reached the owner: "<handler member> <number of the class it came as>".
struct Taken {
    std::vector<std::string> lines;
    // The callback keeps a pointer to this Taken, so the Taken has to stay alive and in place for
    // as long as the owner is used. It answers true, so a false result from Call was decided
    // before the owner was reached.
    msgtest::EveryRouteOwner Owner() {
        return {[this](const char* handler, int classNumber, MsgBase&) {
            lines.push_back(std::string(handler) + " " + std::to_string(classNumber));
            return true;
        }};
    }
};

// The class and the header number are given apart, so a test can forge a mismatch: Under(1540,
// 1545) is an object of class 1540 that claims to be 1545. The class number has to be one Create
// knows, as the result is used at once.
std::unique_ptr<MsgBase> Under(int classNumber, int number) {
    std::unique_ptr<MsgBase> msg = NetworkMsg::Create(classNumber);
    msg->m_sMsgHead.m_stMsgType = static_cast<int16_t>(number);
    return msg;
}

// Turns "TournNet.ProcessMsg" into "ProcessMsg", the form in which Taken notes a call. A name
// without a dot comes back whole, since npos + 1 wraps to 0.
std::string Member(JasonMsgHandler handler) {
    const std::string name = JasonMsgRoutes::HandlerName(handler);
    return name.substr(name.find('.') + 1);
}

TEST(JasonMsgAdaptersTest, EveryRouteHandsItsReplyOverAsTheClassOfItsNumber) {
    Taken taken;
    msgtest::EveryRouteOwner owner = taken.Owner();
    JasonMsgHandlers handlers;
    ASSERT_TRUE(msgtest::RegisterEveryRoute(handlers, owner));
    std::size_t routes = 0;
    for (const JasonMsgRoute& route : JasonMsgRoutes::All()) {
        // Ignored routes have no handler to install, so they are left out of the count as well.
        if (route.handler == JasonMsgHandler::Ignore) continue;
        ++routes;
        ASSERT_TRUE(handlers.Has(route.handler)) << route.number;
        // Emptied for each route, so the comparison below also catches a reply handed over twice.
        taken.lines.clear();
        EXPECT_TRUE(handlers.Call(route.handler, *Under(route.number, route.number), route.argument)) << route.number;
        EXPECT_EQ(taken.lines, std::vector<std::string>{Member(route.handler) + " " + std::to_string(route.number)})
            << MsgCatalogue::Find(route.number)->className;
    }
    // Pins the size of the table and keeps the loop from passing on an empty one. Adding or
    // removing a route that is not ignored means changing this number.
    EXPECT_EQ(routes, 257u);
}

TEST(JasonMsgAdaptersTest, AReplyOfAnotherClassOrNumberIsRefusedWithItsNumber) {
    LogCapture log;
    Taken taken;
    msgtest::EveryRouteOwner owner = taken.Owner();
    JasonMsgHandlers handlers;
    msgtest::RegisterEveryRoute(handlers, owner);
    // 1545 routes to TournNet.ProcessMsg; a 1540 object under that number is refused.
    const JasonMsgHandler tourn = JasonMsgRoutes::Find(1545)->handler;
    EXPECT_FALSE(handlers.Call(tourn, *Under(1540, 1545), ""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "reply 1545 is a " + std::string(MsgCatalogue::Find(1540)->className) +
                                                  ", not its route's " + MsgCatalogue::Find(1545)->className));
    // A number the handler is not routed.
    EXPECT_FALSE(handlers.Call(tourn, *Under(1540, 1540), ""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "reply 1540 is not routed to TournNet.ProcessMsg"));
    // Both refusals happen before the owner is called.
    EXPECT_TRUE(taken.lines.empty());
}

TEST(JasonMsgAdaptersTest, AHandlerKeepsItsFirstEntryUntilCleared) {
    LogCapture log;
    JasonMsgHandlers handlers;
    const JasonMsgHandler tourn = JasonMsgRoutes::Find(1545)->handler;
    std::vector<std::string> calls;
    // Makes a handler that notes its name. The name is kept as a bare pointer, which holds because
    // the callers pass string literals.
    auto entry = [&calls](const char* name) {
        return [&calls, name](MsgBase&, const char*) {
            calls.push_back(name);
            return true;
        };
    };
    EXPECT_FALSE(handlers.Call(tourn, *Under(1545, 1545), ""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no handler installed for TournNet.ProcessMsg (reply 1545)"));
    EXPECT_TRUE(handlers.Set(tourn, entry("first")));
    // Three refusals in a row: the slot is taken, Ignore takes no handler, and a null handler is
    // turned down. None of them disturbs "first", which the next Call still reaches.
    EXPECT_FALSE(handlers.Set(tourn, entry("second")));
    EXPECT_FALSE(handlers.Set(JasonMsgHandler::Ignore, entry("ignored")));
    EXPECT_FALSE(handlers.Set(tourn, nullptr));
    EXPECT_TRUE(handlers.Call(tourn, *Under(1545, 1545), ""));
    // Clearing frees the slot, so the Set that failed for "second" succeeds for "third".
    handlers.Clear(tourn);
    EXPECT_FALSE(handlers.Has(tourn));
    EXPECT_TRUE(handlers.Set(tourn, entry("third")));
    EXPECT_TRUE(handlers.Call(tourn, *Under(1545, 1545), ""));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
