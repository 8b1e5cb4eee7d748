#pragma once
// The resident identity number as the real-name form judges it before it
// goes to the server: region code, birth date and shape, the old 15-digit
// form converted to the 18-character one, and the client's own refusal of
// minors. Digits are ASCII only: the server refuses any other digit anyway.

#include <array>
#include <string>
#include <string_view>

#include "Stage/runtime/DateTime.h"

namespace idcard {

// The first-level administrative codes that open a number.
inline constexpr std::array<std::string_view, 35> kRegionCodes = {
    "11", "12", "13", "14", "15", "21", "22", "23", "31", "32", "33", "34",
    "35", "36", "37", "41", "42", "43", "44", "45", "46", "50", "51", "52",
    "53", "54", "61", "62", "63", "64", "65", "71", "81", "82", "91"};
// The weights of the 17 digits in the check sum.
inline constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// The check character by the sum's remainder modulo 11.
inline constexpr std::array<char, 11> kCheckChars = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};

// A valid 15-digit or 18-character number; a birth date that is not on the
// calendar makes it invalid.
bool IsIDCard(std::string_view text);
// The 15-digit form: a number from 10^14 on, a region code, a calendar date.
bool CheckIDCard15(std::string_view text);
// The ISO 7064 MOD 11-2 check character of 17 ASCII digits.
char CheckChar(std::string_view digits17);
// The 18-character form of a 15- or 18-character number; empty otherwise.
std::string Convert15to18(std::string_view text);
// A person under 18 on the date `today`. A number whose birth date cannot be
// read is no minor here: IsIDCard refuses it before this is asked.
bool CheckYoung(std::string_view text, const stage::DateTime& today);
// The typed text without backslash-n sequences and line feeds.
std::string CheckDelOtherChar(std::string_view text);

}  // namespace idcard
