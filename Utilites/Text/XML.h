#pragma once
// The light XML reader through which every XML file of the client is parsed.
// It gives a plain element tree; documents with a document type declaration
// are refused, so no external entity or DTD is ever loaded or expanded.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Stage/runtime/NullableString.h"

class XML {
public:
    class Element {
    public:
        std::string tag;
        // In document order; a name appears once (duplicates are a parse error).
        std::vector<std::pair<std::string, std::string>> attributes;
        // Child elements in document order.
        std::vector<Element> children;
        // The element's own character data (text and CDATA sections directly
        // inside it, joined); empty when it has none.
        std::string text;

        // The attribute's value; null when the element has no such attribute.
        stage::NullableString Attribute(std::string_view name) const;
        // The first child with this tag (compared exactly), or nullptr.
        const Element* FindChild(std::string_view childTag) const;
    };

    struct Result {
        std::optional<Element> root;
        std::string error;  // the reader's message when root is empty

        explicit operator bool() const { return root.has_value(); }
    };

    // Elements may nest this deep; deeper documents are refused rather than
    // risking the stack on the tree's build and teardown.
    static constexpr std::size_t kMaxDepth = 256;

    // Parses the text and returns its root element, or the reader's error for
    // malformed text; the caller logs the error in its own words.
    [[nodiscard]] static Result Read(std::string_view strData);
};
