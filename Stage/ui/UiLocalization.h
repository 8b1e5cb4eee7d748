#pragma once
// The toolkit's text lookup for widgets marked as localised (a pop-up
// list's entries). The game installs its lookup; without one a key is its
// own text.

#include <functional>
#include <string>

namespace stage {

class UiLocalization {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    static void SetLookup(Lookup lookup);
    static void ResetLookup() { SetLookup(nullptr); }
    static std::string Get(const std::string& key);
};

}  // namespace stage
