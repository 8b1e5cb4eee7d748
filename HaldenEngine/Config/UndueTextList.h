#pragma once
// The rules shared by the two banned-text lists (UndueCharXML, UndueWordXML):
// how a list file is read and how a player-chosen name is checked against a
// list. Both files have one root element whose "word" children carry the
// banned text in "str"; a backslash followed by "n" stands for a line feed.

#include <string>
#include <string_view>
#include <vector>

#include "Stage/runtime/NullableString.h"

class UndueTextList {
public:
    // Empties the list, then appends the non-empty "str" of every "word"
    // child in document order. A missing or malformed text is logged as an
    // error naming the file; the list stays as far as it was read.
    static void Load(const stage::NullableString& strContent, std::string_view fileName,
                     std::vector<std::string>& list);

    // True when the text is acceptable. Refused: a text holding a space, an
    // ideographic space, ":", "%", a backslash or "/", or one that holds an
    // entry of the list as a substring (letter case matters). Entries are
    // matched on copies of both texts without their default-ignorable code
    // points, so a zero-width character inside a banned word does not hide
    // it; an entry made only of such characters is matched as it is.
    static bool Check(std::string_view text, const std::vector<std::string>& list);

    // Every backslash-and-"n" pair made a line feed.
    static std::string ReplaceEscapedLineFeeds(std::string_view text);
};
