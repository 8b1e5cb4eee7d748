// One controller description as it arrives in the animator-configuration
// pack: any text through the XML reader and the description reader; then
// every question the game asks of an accepted description.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ImitatorLib/AnimatorControllerHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const XML::Result doc = XML::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    AnimatorControllerHelper helper;
    if (!helper.ParseAnimControl(doc.root ? &*doc.root : nullptr)) return 0;
    std::vector<std::string> names;
    helper.GetAllStateNames(names);
    for (const std::string& n : names) helper.GetStateActionLength(n);
    for (const auto& [name, param] : helper.m_DicAnimParam) {
        helper.HasAnimatorParam(name);
        helper.GetStateActionLength(name);
    }
    helper.GetStateActionLength("a|b|c");
    return 0;
}
