/*
 * Turns a list file into plain strings and tests names against them. Load and Check both pass
 * their text through ReplaceEscapedLineFeeds, so an entry and a name that write a line feed as an
 * escape still match. No state is kept here; the caller owns the list.
 */
#include "HaldenEngine/Config/UndueTextList.h"

#include "Stage/runtime/DefaultIgnorable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/XML.h"

namespace {

// Space, ideographic space, ":", "%", backslash, "/": never part of a name.
constexpr std::string_view kRefusedCharacters[] = {" ", "\xE3\x80\x80", ":", "%", "\\", "/"};

}  // namespace

std::string UndueTextList::ReplaceEscapedLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Backslash, backslash, "n" gives a backslash and a line feed, as the first backslash has
        // no "n" after it. The length test keeps a backslash at the very end as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void UndueTextList::Load(const stage::NullableString& strContent, std::string_view fileName,
                         std::vector<std::string>& list) {
    list.clear();
    if (strContent.IsNull()) {
        DebugCustom::LogError(std::string(fileName) + ": no text to read; only the fixed characters are refused");
        return;
    }
    const XML::Result parsed = XML::Read(strContent.Value());
    if (!parsed) {
        DebugCustom::LogError(std::string(fileName) + ": " + parsed.error);
        return;
    }
    for (const XML::Element& e : parsed.root->children) {
        if (e.tag != "word") continue;
        const stage::NullableString str = e.Attribute("str");
        // An empty entry would be found in every name, and Check would refuse them all.
        if (str.IsNullOrEmpty()) continue;
        list.push_back(ReplaceEscapedLineFeeds(str.Value()));
    }
}

bool UndueTextList::Check(std::string_view text, const std::vector<std::string>& list) {
    const std::string name = ReplaceEscapedLineFeeds(text);
    for (std::string_view c : kRefusedCharacters) {
        if (name.find(c) != std::string::npos) return false;
    }
    const std::string visible = stage::RemoveDefaultIgnorables(name);
    for (const std::string& entry : list) {
        bool found = false;
        if (!stage::ContainsDefaultIgnorable(entry)) {
            found = visible.find(entry) != std::string::npos;
        } else {
            const std::string visibleEntry = stage::RemoveDefaultIgnorables(entry);
            // An entry that loses all its characters must be searched for in the unstripped name:
            // find with an empty string succeeds at position 0 and would refuse any name.
            found = visibleEntry.empty() ? name.find(entry) != std::string::npos
                                         : visible.find(visibleEntry) != std::string::npos;
        }
        if (found) return false;
    }
    return true;
}
