#pragma once
// How the account forms tell the player of a refusal: a text of the string
// table in the warning box (one confirm button, title 57) or as a floating
// tip.

#include <string>

struct AccountNotice {
    static void Box(int nText);
    static void BoxText(const std::string& strText);
    static void Tip(int nText);
    static void TipText(const std::string& strText);
};
