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

// Formatting into a kept string replaces what it held, in its own room; a
// damaged text is shown as it stands there too.
TEST(TableText, FormatsIntoAKeptStringInItsRoom) {
    LogCapture log;
    std::string kept(128, 'z');
    const char* room = kept.data();
    TableText::FormatInto(kept, 7, "{0} found {1} x{2}", "Li[\xE2\x80\x8D" "b]", "[ffffff]Jade[-]", 3);
    EXPECT_EQ(kept, "Li[\xE2\x80\x8D" "b] found [ffffff]Jade[-] x3");
    TableText::FormatInto(kept, 1142, "{0} x{1", 5);
    EXPECT_EQ(kept, "{0} x{1");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"string 1142 does not format; shown as it is"});
    TableText::FormatInto(kept, 7, "");
    EXPECT_EQ(kept, "");
    EXPECT_EQ(kept.data(), room);
}

}  // namespace
