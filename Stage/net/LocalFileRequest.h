#pragma once
// What the local file server answers to one request head, decided without a
// socket: the file of its folder that a GET names, or the status that
// refuses the request. The target's path is percent-decoded, its query and
// fragment dropped, and the rest goes through SafePath::ResolveUnder, the
// gate the package folder's "file://" addresses pass too.

#include <optional>
#include <string>
#include <string_view>

namespace stage {

struct LocalFileAnswer {
    // 200 (a file to send), 400 (no request line of HTTP/1.x with a path),
    // 404 (no file of the folder) or 405 (not a GET).
    int status = 400;
    std::string path;  // the file to send; empty unless 200
};

class LocalFileRequest {
public:
    // `head` is the request up to its blank line (the line ends may be "\n"
    // or "\r\n"); only the request line is read.
    static LocalFileAnswer Answer(std::string_view folder, std::string_view head);

    // The decoded path of an origin-form target ("/a%20b?p=1" gives "/a b");
    // nothing when the target is not one or holds a malformed escape.
    static std::optional<std::string> TargetPath(std::string_view target);
};

}  // namespace stage
