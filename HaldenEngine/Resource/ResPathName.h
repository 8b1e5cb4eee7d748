#pragma once
// The runtime's Path.GetFileName and Path.GetFileNameWithoutExtension over
// the slash-separated addresses of resources, catalogues and download lists;
// '\' counts as a separator too, since lists written on the desktop use it.
// No case change.

#include <string>
#include <string_view>

struct ResPathName {
    // The text after the last separator.
    static std::string FileName(std::string_view path) {
        const std::size_t slash = path.find_last_of("/\\");
        return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }

    // The file name up to its last '.'.
    static std::string FileNameWithoutExtension(std::string_view path) {
        std::string name = FileName(path);
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos) name.erase(dot);
        return name;
    }
};
