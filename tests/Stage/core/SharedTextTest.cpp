// Texts held once for all their holders.
#include "Stage/core/SharedText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using stage::SharedText;

namespace {

TEST(SharedText, HoldersOfTheSameCharactersShareOneRecordThatGoesWithTheLast) {
    const std::size_t before = SharedText::HeldCount();
    {
        // Built three ways: from a literal, a string and a view of a longer
        // text. The text is longer than a string keeps in place.
        const std::string whole = "Panel/Btn_CloseTheWindow and more";
        SharedText a("Btn_CloseTheWindow");
        SharedText b(std::string("Btn_CloseTheWindow"));
        SharedText c(std::string_view(whole).substr(6, 18));
        EXPECT_EQ(SharedText::HeldCount(), before + 1);
        EXPECT_EQ(&a.Str(), &b.Str());
        EXPECT_EQ(&a.Str(), &c.Str());
        EXPECT_TRUE(a == b);
        EXPECT_TRUE(a == std::string_view("Btn_CloseTheWindow"));
        EXPECT_FALSE(a == std::string_view("Btn_CloseTheWindo"));

        SharedText other("Other");
        EXPECT_FALSE(a == other);
        EXPECT_EQ(SharedText::HeldCount(), before + 2);

        // Copies, moves and assignments, self-assignment included, keep the
        // count of holders right: the record stays while any holder does.
        std::vector<SharedText> copies(5, a);
        SharedText moved(std::move(b));
        EXPECT_TRUE(b.empty());
        other = a;
        other = other;
        copies[0] = std::move(copies[1]);
        copies[2] = copies[2];
        a = SharedText();
        moved = SharedText();
        c = SharedText();
        EXPECT_EQ(SharedText::HeldCount(), before + 1) << "the copies still hold it";
        EXPECT_EQ(copies[0].Str(), "Btn_CloseTheWindow");
        EXPECT_EQ(other.Str(), "Btn_CloseTheWindow");
        copies.clear();
        EXPECT_EQ(SharedText::HeldCount(), before + 1);
    }
    EXPECT_EQ(SharedText::HeldCount(), before);
}

TEST(SharedText, TheEmptyTextHoldsNoRecord) {
    const std::size_t before = SharedText::HeldCount();
    const SharedText none;
    const SharedText fromEmpty("");
    const SharedText fromView{std::string_view()};
    for (const SharedText* t : {&none, &fromEmpty, &fromView}) {
        EXPECT_TRUE(t->empty());
        EXPECT_EQ(t->Str(), "");
        EXPECT_EQ(t->size(), 0u);
        EXPECT_TRUE(*t == none);
    }
    EXPECT_EQ(SharedText::HeldCount(), before);
}

TEST(SharedText, ATextMadeInARecordLetGoIsFoundByItsNewCharactersOnly) {
    const std::size_t before = SharedText::HeldCount();
    // Records let go, then new texts of other lengths made in their place.
    for (int i = 0; i < 200; ++i) {
        const std::string name = std::to_string(i * 7919) + (i % 3 == 0 ? "_with_a_long_tail_past_in_place" : "");
        SharedText now(name);
        const SharedText again(name);
        EXPECT_EQ(&now.Str(), &again.Str()) << name;
        EXPECT_EQ(now.Str(), name);
        EXPECT_EQ(SharedText::HeldCount(), before + 1) << "the one before was let go";
    }
    const SharedText a("first_text_of_the_pair");
    {
        const SharedText gone("let_go");
    }
    const SharedText b("second");
    const SharedText stillGone("let_go");
    EXPECT_EQ(stillGone.Str(), "let_go");
    EXPECT_FALSE(stillGone == b);
    EXPECT_TRUE(SharedText("second") == b);
    EXPECT_EQ(SharedText::HeldCount(), before + 3);
}

}  // namespace
