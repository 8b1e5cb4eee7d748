// The component factory's registrations: a kind once, a group once, and the
// settings-carrying kind that a later start replaces.

#include "Stage/scene/ComponentFactory.h"

#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

// Two distinct types, so that a dynamic_cast on a created component tells which registration built
// it.
struct First : stage::NodeComponent {};
struct Second : stage::NodeComponent {};

TEST(ComponentFactory, ASecondRegistrationOfAKindIsRefusedAndLogged) {
    stage::ComponentFactory factory;
    // In place before the first registration, so the zero count below covers that call too.
    stage::LogCapture log;
    factory.Register<First>("kind");
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    factory.Register<Second>("kind");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "kind registered again; refused"));
    EXPECT_NE(dynamic_cast<First*>(factory.Create("kind").get()), nullptr) << "the first registration stays";

    // Drops the refusal logged above; the later zero count then speaks for the Replace calls
    // alone.
    log.Clear();
    factory.Replace("kind", [] { return std::make_shared<Second>(); });
    // Replace also accepts a kind that was never registered and adds it.
    factory.Replace("other", [] { return std::make_shared<First>(); });
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_NE(dynamic_cast<Second*>(factory.Create("kind").get()), nullptr);
    EXPECT_TRUE(factory.Has("other"));
}

TEST(ComponentFactory, AGroupRegistersOnceAFactory) {
    // The second factory shows that group names are remembered by each object and not shared
    // between them.
    stage::ComponentFactory factory, other;
    EXPECT_TRUE(factory.FirstTime("Kinds"));
    EXPECT_FALSE(factory.FirstTime("Kinds"));
    EXPECT_TRUE(factory.FirstTime("OtherKinds"));
    EXPECT_TRUE(other.FirstTime("Kinds")) << "each factory keeps its own groups";
}

}  // namespace
