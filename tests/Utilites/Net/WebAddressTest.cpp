#include <gtest/gtest.h>

#include <string>
#include <utility>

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

TEST(WebAddressTest, LogsShowSchemeAndHostOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://pay.example.com/h5?order=77&token=s3cret", "https://pay.example.com"},
        {"http://user:pw@pay.example.com:8080/x", "http://pay.example.com"},
        {"https://[2001:db8::1]:443/p", "https://[2001:db8::1]"},
        {"https://pay.example.com?token=s3cret", "https://pay.example.com"},
        {"https://pay.example.com#frag", "https://pay.example.com"},
        {"javascript:alert(1)", ""},
        {"{\"payurl\":\"https://a\"}", ""},
    };
    for (const auto& [address, shown] : cases) EXPECT_EQ(WebAddress::SchemeAndHost(address), shown) << address;
}

}  // namespace
