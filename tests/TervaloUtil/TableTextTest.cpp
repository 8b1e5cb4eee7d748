// The formatter of table texts.

#include "TervaloUtil/TableCore/TableText.h"

#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using stage::LogCapture;

TEST(TableText, FormatsItemsAndReturnsADamagedTextAsItStands) {
    LogCapture log;
    EXPECT_EQ(TableText::Format(7, "获得{0}个{1}", 3, "剑"), "获得3个剑");
    EXPECT_EQ(TableText::Format(7, "{0:D3}|{1,4}|{{x}}", 5, 1.5f), "005| 1.5|{x}");
    EXPECT_EQ(TableText::Format(7, "no items %s %d"), "no items %s %d") << "never a printf format";
    EXPECT_EQ(log.Count(), 0u);
    for (const char* damaged : {"{1}", "{0", "}", "{x}"}) {
        log.Clear();
        EXPECT_EQ(TableText::Format(1142, damaged, std::int64_t{5}), damaged);
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"string 1142 does not format; shown as it is"});
    }
}

}  // namespace
