#pragma once
// The fonts that labels name, by font name. A label whose font is not here
// measures with the built-in font; the first miss of each name is logged.

#include "Stage/ui/BitmapFont.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace stage {

class FontLibrary {
public:
    static FontLibrary& GetInstance();
    static void ResetInstance();

    // A font of the same name replaces the earlier one.
    void Add(std::shared_ptr<const BitmapFont> font);
    bool Remove(std::string_view name);
    void Clear();
    // Null when missing.
    std::shared_ptr<const BitmapFont> Find(std::string_view name) const;
    // The named font, else the built-in one; an empty name is the built-in
    // font without a message.
    std::shared_ptr<const BitmapFont> GetOrBuiltIn(std::string_view name);
    std::size_t Size() const { return fonts_.size(); }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace stage
