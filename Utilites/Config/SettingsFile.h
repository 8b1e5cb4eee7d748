#pragma once
// The client's settings file (the --settings option): a JSON object whose
// values are all texts, or key=value lines. In the line form '#' starts a
// comment line, blank lines are skipped, key and value are trimmed of white
// space and a later key replaces an earlier one. A file is taken whole or
// not at all: one line or value out of form refuses it, with a logged error
// naming the file.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class SettingsFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static std::optional<Values> Read(const std::string& path);
    // The same for a text already read; `origin` names it in log lines.
    static std::optional<Values> Parse(std::string_view text, std::string_view origin);
};
