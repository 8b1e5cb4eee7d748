#pragma once
// The version log: for each version index, the files that changed with it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Containers/ListView.h"

class SVersionLog {
public:
    using FileList = ListView<std::string>;

    void Init() {
        nMaxIndex = -1;
        mapVerLog.Clear();
    }
    // The union of the file lists of every index k with minIndex < k <=
    // maxIndex, walked in the map's order, each name once, in first-seen order.
    std::vector<std::string> GetNeedUpdateList(std::int32_t minIndex, std::int32_t maxIndex) const;

    std::int32_t nMaxIndex = -1;
    // Index to its file names (the lists are shared with the reader that
    // fills them).
    DictionaryView<std::int32_t, std::shared_ptr<FileList>> mapVerLog;
};
