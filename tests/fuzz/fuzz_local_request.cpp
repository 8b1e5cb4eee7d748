// The local file server's answer to a request head, without a socket: the
// mapping of a request target to a file of the served folder. A file it
// answers with must lie inside the folder, links followed, and hold the
// bytes of a file inside; a target that decodes must decode the same again
// once its path is escaped back.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Stage/net/LocalFileRequest.h"
#include "Stage/runtime/TextReader.h"

namespace {

const fuzz::LinkedFolder& Folder() {
    static const fuzz::LinkedFolder folder("localrequest");
    return folder;
}

// Every byte but the unreserved ones and "/" escaped.
std::string Escaped(std::string_view path) {
    std::string out;
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", u);
            out += buf;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string_view head(reinterpret_cast<const char*>(data), size);
    const stage::LocalFileAnswer answer = stage::LocalFileRequest::Answer(Folder().Root().string(), head);
    if (answer.status == 200) {
        Folder().CheckInside(answer.path);
        std::string error;
        const std::optional<std::string> bytes = stage::TextReader::ReadAllBytes(answer.path, error);
        if (!bytes || *bytes != fuzz::LinkedFolder::kInside) std::abort();
    } else if (!answer.path.empty()) {
        std::abort();
    }

    // The request line's target, taken as the server takes it.
    const std::string_view line = head.substr(0, head.find_first_of("\r\n"));
    const std::size_t space = line.find(' ');
    const std::string_view target = space == std::string_view::npos ? line : line.substr(space + 1);
    const std::optional<std::string> path = stage::LocalFileRequest::TargetPath(target.substr(0, target.find(' ')));
    if (path && stage::LocalFileRequest::TargetPath(Escaped(*path)) != path) std::abort();
    return 0;
}
