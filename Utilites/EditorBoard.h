#pragma once
// The clipboard helper of the editor tools. There is no system clipboard on
// a headless client, so the text is kept in the process.

#include <string>
#include <string_view>

class EditorBoard {
public:
    static void SetText(std::string_view str);
    static std::string GetText();
};
