// The body parse checks the UTF-8 in the same pass as the nesting and the
// raw control characters; whatever the text, its verdict, its reason and
// its value are those of the same text with its UTF-8 mended first.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Json/JsonBodyReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string_view text = fuzz::Input::AsText(std::span<const std::uint8_t>(data, size));
    nlohmann::json got;
    nlohmann::json mended;
    std::string gotError;
    std::string mendedError;
    const bool ok = JsonBodyReader::Parse(text, got, gotError);
    const bool mendedOk = JsonBodyReader::Parse(stage::ToValidUtf8(text), mended, mendedError);
    if (ok != mendedOk || gotError != mendedError || (ok && got != mended)) std::abort();
    return 0;
}
