// A play script (--play) as a tester's editor may leave it. What is read
// must read back, written step by step as Describe writes it, as the same
// steps on the same lines.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "SceneScripts/Play/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayScriptReader::Names names;
    names.state = [](std::string_view n) { return n == "login" || n == "game"; };
    names.screen = [](std::string_view n) { return n == "Login"; };
    PlayScript script;
    std::string error;
    if (!PlayScriptReader::Read(text, "fuzz.play", names, script, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Each step on its own line again, blank lines keeping the numbers.
    std::string again;
    int line = 1;
    for (const PlayStep& step : script.steps) {
        if (step.line < line) std::abort();
        for (; line < step.line; ++line) again += "\n";
        again += step.Describe() + "\n";
        ++line;
    }
    PlayScript back;
    if (!PlayScriptReader::Read(again, "fuzz.play", names, back, error)) std::abort();
    if (back.steps != script.steps) std::abort();
    return 0;
}
