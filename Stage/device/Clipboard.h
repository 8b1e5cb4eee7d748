#pragma once
// The system clipboard, kept in memory (headless), so copy and paste work
// within a run and tests can read what the game copied.

#include <string>
#include <vector>

namespace stage {

class Clipboard {
public:
    static Clipboard& GetInstance();
    static void ResetInstance();

    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    const std::vector<std::string>& History() const { return history_; }

private:
    std::string text_;
    std::vector<std::string> history_;
};

}  // namespace stage
