// The table of seams: the report of game and stand-in answers, the host
// slot's installed answer and fresh stand-in.

#include "Utilites/Core/SeamRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/HubRow.h"

namespace seamtest {

struct CountingHost {
    virtual ~CountingHost() = default;
    virtual int Answer() { return ++asked; }
    int asked = 0;
};

struct GameAnswer : CountingHost {
    int Answer() override { return 42; }
};

// Two operations that ask the seam.
struct Asker {
    static int AskTwice() {
        HostSlot<CountingHost>::Get().Answer();
        return HostSlot<CountingHost>::Get().Answer();
    }
};

}  // namespace seamtest

namespace {

using seamtest::Asker;
using seamtest::CountingHost;
using seamtest::GameAnswer;

int AskTwice() { return Asker::AskTwice(); }

class SeamRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { SeamRegistry::ResetInstance(); }
    void TearDown() override {
        HostSlot<CountingHost>::Set(nullptr);
        SeamRegistry::ResetInstance();
    }
};

TEST_F(SeamRegistryTest, ReportsEachSeamInOrderWithItsFillerWhileItStandsIn) {
    SeamRegistry& r = SeamRegistry::Instance();
    bool bInstalled = false;
    AddHostSeam<CountingHost>(r, "CountingHost", "the counting part");
    r.Add("Slots.lookup", "the lookup", [&] { return bInstalled; });
    r.AddSelfInstalled("IScreen", "installed by the screen's controller");
    EXPECT_EQ(r.ReportText(),
              "CountingHost\tstand-in\tthe counting part\n"
              "Slots.lookup\tstand-in\tthe lookup\n"
              "IScreen\tgame\tinstalled by the screen's controller\n");

    HostSlot<CountingHost>::Set(std::make_shared<GameAnswer>());
    bInstalled = true;
    EXPECT_EQ(r.ReportText(), "CountingHost\tgame\nSlots.lookup\tgame\nIScreen\tgame\tinstalled by the screen's controller\n");

    // Registered again (a second start-up): one entry, the new filler.
    r.Add("Slots.lookup", "the new lookup", [] { return false; });
    EXPECT_EQ(r.Report().size(), 3u);
    EXPECT_EQ(r.Report()[1].filler, "the new lookup");
    EXPECT_EQ(r.ReportText(), "CountingHost\tgame\nSlots.lookup\tstand-in\tthe new lookup\n"
                              "IScreen\tgame\tinstalled by the screen's controller\n");

    r.ResetSeams();
    EXPECT_FALSE(HostSlot<CountingHost>::Installed());
}

// A row member lists itself after the seams while it lives: empty, then
// with the project file its assignment is written in; a row assigned from
// another lists its members with the same fillers, and a member leaves the
// list with its row.
TEST_F(SeamRegistryTest, RowMembersListThemselvesWithTheFileThatFilledThem) {
    SeamRegistry& r = SeamRegistry::Instance();
    r.Add("Slots.lookup", "the lookup", [] { return true; });
    {
        struct Row {
            HubRow<int(int)> twice{"TestRow.twice"};
            HubRow<void()> later{"TestRow.later"};
        } row;
        EXPECT_EQ(r.ReportText(), "Slots.lookup\tgame\nTestRow.later\tempty\nTestRow.twice\tempty\n");
        EXPECT_FALSE(row.twice);

        row.twice = [](int n) { return 2 * n; };
        ASSERT_TRUE(row.twice);
        EXPECT_EQ(row.twice(21), 42);
        EXPECT_EQ(r.ReportText(), "Slots.lookup\tgame\nTestRow.later\tempty\n"
                                  "TestRow.twice\tgame\ttests/Utilites/Core/SeamRegistryTest.cpp\n");
        {
            Row other;
            other = row;
            EXPECT_EQ(other.twice(2), 4);
            EXPECT_EQ(r.Report().size(), 5u);
            EXPECT_EQ(r.Report()[4].filler, "tests/Utilites/Core/SeamRegistryTest.cpp");
        }
        // An object compiled in another checkout (a shared compiler cache)
        // names that checkout's root: the path is cut at the project's folder.
        row.later = HubRow<void()>::Answer([] {}, "/elsewhere/checkout/Tervalo/World/WorldRows.cpp");
        EXPECT_EQ(r.Report()[1].filler, "Tervalo/World/WorldRows.cpp");
        row.twice = nullptr;
        EXPECT_FALSE(row.twice);
        EXPECT_EQ(r.ReportText(), "Slots.lookup\tgame\nTestRow.later\tgame\tTervalo/World/WorldRows.cpp\n"
                                  "TestRow.twice\tempty\n");
    }
    EXPECT_EQ(r.ReportText(), "Slots.lookup\tgame\n");
}

TEST_F(SeamRegistryTest, HostSlotAnswersTheInstalledHostAndAFreshStandInAfterSetNull) {
    EXPECT_FALSE(HostSlot<CountingHost>::Installed());
    EXPECT_EQ(HostSlot<CountingHost>::Find(), nullptr);
    EXPECT_EQ(AskTwice(), 2);  // one stand-in kept between asks
    HostSlot<CountingHost>::Set(std::make_shared<GameAnswer>());
    EXPECT_TRUE(HostSlot<CountingHost>::Installed());
    EXPECT_EQ(AskTwice(), 42);
    HostSlot<CountingHost>::Set(nullptr);
    EXPECT_EQ(AskTwice(), 2);  // the old stand-in's count is gone
    GameAnswer borrowed;
    HostSlot<CountingHost>::SetBorrowed(&borrowed);
    EXPECT_EQ(&HostSlot<CountingHost>::Get(), &borrowed);
}

}  // namespace
