#pragma once
// The fast reading of a received JSON body: one simdjson parse of the text
// (UTF-8, control characters, nesting and syntax in the parser's own pass)
// into a document whose values the generated classes read member by member
// (JsonDomReader). It is taken only where its verdict and values are those of
// the checked reading (JsonHelper::IsJson, then JsonBodyReader::Parse): for
// any other text it answers no, and the caller reads the text the checked
// way. So a body that is damaged, unusual or nested too deeply gets exactly
// the verdict, value and log line it always had.

#include <memory>
#include <string_view>

namespace simdjson::dom {
class element;
}

class JsonDom {
public:
    JsonDom();
    ~JsonDom();
    JsonDom(const JsonDom&) = delete;
    JsonDom& operator=(const JsonDom&) = delete;

    // A received message body, parsed by the thread's own parser. True, with
    // the document's root object, when the syntax check would take the text,
    // the strict parse would read it to the same values, and the root is an
    // object: the text trimmed of carriage returns, line feeds and spaces is
    // bracketed by {}, it is strict JSON once its UTF-8 is mended and its raw
    // control characters in strings are escaped (as the checked reading
    // does), it nests no deeper than JsonBodyReader::kMaxDepth, and no array
    // stands directly inside an array (which the syntax check refuses). The
    // root stays valid until the next parse on this thread.
    static bool ParseReceived(std::string_view text, simdjson::dom::element& root);

    // The same without the syntax check's rules, for texts it never sees (the
    // unpacked blocks of binary replies), by this object's own parser, whose
    // memory goes with it; the root stays valid until its next parse.
    bool ParseObject(std::string_view text, simdjson::dom::element& root);

    struct Parser;

private:
    std::unique_ptr<Parser> parser_;
};
