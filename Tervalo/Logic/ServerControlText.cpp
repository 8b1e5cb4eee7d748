/*
 * Cuts a control text into pairs and hands each to a callback as views, which must be copied if
 * they are to outlast the text. AddVersionPairs builds on this by parsing both pieces as integers.
 */
#include "Tervalo/Logic/ServerControlText.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Config/GlobleConfig.h"

void ServerControlText::ForEachPair(std::string_view text,
                                    const std::function<void(std::string_view, std::string_view)>& fn) {
    if (text.empty()) return;
    for (std::string_view part : stage::SplitView(text, GlobleConfig::SplitSymbol_Part())) {
        const auto pieces = stage::SplitView(part, GlobleConfig::SplitSymbol_VarLink());
        // In "1*0|2|3*4*5" only the first part is passed on.
        if (pieces.size() == 2) fn(pieces[0], pieces[1]);
    }
}

void ServerControlText::AddVersionPairs(std::string_view text, VersionMap& map) {
    ForEachPair(text, [&map](std::string_view name, std::string_view value) {
        std::int32_t index = 0;
        std::int32_t number = 0;
        if (!stage::TryParseInt32(name, index) || !stage::TryParseInt32(value, number)) return;
        // emplace leaves an existing entry alone, so "5*1|5*0" keeps 1.
        map.emplace(index, number);
    });
}
