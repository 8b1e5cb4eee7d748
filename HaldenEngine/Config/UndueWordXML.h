#pragma once
// The banned words of player-chosen names (role names, custom-skill names,
// bound account names), read from "undueword.xml"; the rules are those of
// UndueTextList. Before the file is read, or when it is missing, only the
// fixed characters are refused.

#include <string>
#include <string_view>
#include <vector>

#include "Stage/runtime/NullableString.h"

class UndueWordXML {
public:
    static UndueWordXML& Instance();
    // Tests only: the next Instance() is a fresh, empty list.
    static void ResetInstance();

    // Reads the text of "undueword.xml" (null when the file was not loaded).
    void LoadXML(const stage::NullableString& strContent);

    // True when the text is acceptable; false when it holds a fixed refused
    // character or one of the list's entries.
    bool CheckCharInLow(std::string_view strText) const;

    // In file order; may hold repeats, never an empty entry.
    std::vector<std::string> m_lstUndueWordList;
};
