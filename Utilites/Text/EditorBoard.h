#pragma once
// The clipboard helper of the editor tools, over the platform clipboard.

#include <string>
#include <string_view>

class EditorBoard {
public:
    static void SetText(std::string_view str);
    static std::string GetText();
};
