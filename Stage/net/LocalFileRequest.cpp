/*
 * Turns the first line of a request head into a status and, for 200, a file path. `Answer` splits
 * the line into method, target and version, has `TargetPath` decode the target, and lets the
 * folder gate and the file system decide between 200 and 404. Nothing is kept between calls.
 */
#include "Stage/net/LocalFileRequest.h"

#include <filesystem>
#include <system_error>

#include "Stage/runtime/SafePath.h"

namespace stage {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The next token of a request line up to a single space; the three tokens
// of a request line are separated by exactly one space each.
std::string_view Token(std::string_view& line) {
    // A double space yields an empty token, which `Answer` refuses with 400; without a space the
    // rest is the token.
    const std::size_t space = line.find(' ');
    const std::string_view token = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return token;
}

bool IsHttp1(std::string_view version) {
    return version.size() == 8 && version.substr(0, 7) == "HTTP/1." && version[7] >= '0' && version[7] <= '9';
}

}  // namespace

std::optional<std::string> LocalFileRequest::TargetPath(std::string_view target) {
    if (target.empty() || target.front() != '/') return std::nullopt;
    // Cut before decoding, so an escaped "?" stays in the name: "/a%3Fb" gives "/a?b".
    target = target.substr(0, target.find_first_of("?#"));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] != '%') {
            path.push_back(target[i]);
            continue;
        }
        // Both digits must exist: in "/a%2" the "%" is at 2 and 2 + 2 reaches the size 4, so it is
        // refused.
        if (i + 2 >= target.size()) return std::nullopt;
        const int high = HexDigit(target[i + 1]);
        const int low = HexDigit(target[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        path.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return path;
}

LocalFileAnswer LocalFileRequest::Answer(std::string_view folder, std::string_view head) {
    std::string_view line = head.substr(0, head.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view method = Token(line);
    const std::string_view target = Token(line);
    const std::string_view version = line;
    // Checked before the method, so a malformed line gets 400 even when it is no GET.
    if (method.empty() || target.empty() || !IsHttp1(version)) return LocalFileAnswer{400, {}};
    if (method != "GET") return LocalFileAnswer{405, {}};
    const std::optional<std::string> path = TargetPath(target);
    if (!path) return LocalFileAnswer{400, {}};

    // `TargetPath` only returns paths that begin with "/", so one character can be dropped; the
    // gate then gets a relative path.
    SafePathResult file = SafePath::ResolveUnder(folder, std::string_view(*path).substr(1));
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(file.path, ec)) return LocalFileAnswer{404, {}};
    return LocalFileAnswer{200, std::move(file.path)};
}

}  // namespace stage
