#include <gtest/gtest.h>

#include <string>

#include "Utilites/Net/WebAddress.h"

namespace {

TEST(WebAddressTest, OnlyWebAddressesAreAccepted) {
    struct Case {
        std::string address;
        bool accepted;
    } cases[] = {
        {"https://pay.example.com/page?order=1&x=%20", true},
        {"http://update.example.com/", true},
        {"http://a", true},
        {"https://", false},
        {"http:/x", false},
        {"HTTP://upper.example.com", false},
        {" https://lead.example.com", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://files.example.com", false},
        {"", false},
        {std::string("https://nul.example.com/\0x", 26), false},
        {"https://line.example.com/\nSet-Cookie: a", false},
        {"https://del.example.com/\x7f", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WebAddress::IsAccepted(c.address), c.accepted) << c.address;
}

}  // namespace
