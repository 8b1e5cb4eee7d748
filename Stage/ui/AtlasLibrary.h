#pragma once
// The atlases that sprites name, by atlas name. A sprite whose atlas is not
// here shows nothing and reports no sprite; the first miss of each name is
// logged.

#include "Stage/ui/SpriteAtlas.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace stage {

class AtlasLibrary {
public:
    static AtlasLibrary& GetInstance();
    static void ResetInstance();

    // An atlas of the same name replaces the earlier one.
    void Add(std::shared_ptr<SpriteAtlas> atlas);
    bool Remove(std::string_view name);
    void Clear();
    std::shared_ptr<SpriteAtlas> Find(std::string_view name) const;
    // As Find, logging the first miss of a name.
    std::shared_ptr<SpriteAtlas> Get(std::string_view name);
    std::size_t Size() const { return atlases_.size(); }

private:
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace stage
