#pragma once
// The parsed single-file configuration: pack name to its entry (the first
// entry of a name wins). Held by the launcher configuration.

#include "HaldenEngine/Config/SFileUse.h"
#include "Utilites/Containers/DictionaryView.h"

#include <string>
#include <string_view>

class SSingle_FileCfg {
public:
    // An empty map.
    void Init() { dicFileCfg.Clear(); }
    // The entry of that pack name; without one a new entry with the default
    // diamond table, which is not stored.
    SFileUse GetUseFile(const std::string& strBoundID) const {
        SFileUse use;
        if (dicFileCfg.TryGetValue(strBoundID, use)) return use;
        return SFileUse();
    }

    DictionaryView<std::string, SFileUse> dicFileCfg;
};
