// The XML reader every XML file of the client goes through, on any text; the
// tree it gives is walked to its leaves.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "Utilites/Text/XML.h"

namespace {

std::size_t Walk(const XML::Element& e) {
    std::size_t n = e.tag.size() + e.text.size();
    for (const auto& [name, value] : e.attributes) n += e.Attribute(name).Value().size() + value.size();
    for (const XML::Element& child : e.children) {
        n += Walk(child);
        if (e.FindChild(child.tag) == nullptr) __builtin_trap();
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const XML::Result doc = XML::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc) Walk(*doc.root);
    return 0;
}
