/*
 * Parses XML text with pugixml and copies it into a tree of XML::Element values that does not
 * depend on the parser's document. Read makes the text valid UTF-8, parses it, refuses a doctype
 * or anything but a single root, then has Builder copy the elements depth first. A failure returns
 * a message in the result's error, and the root is assigned only after the whole copy succeeds.
 */
#include "Utilites/Text/XML.h"

#include <pugixml.hpp>

#include "Stage/runtime/Utf8.h"

namespace {

// Carries the message of the failure that stopped the copy; each level returns false at once, so
// nothing overwrites it.
struct Builder {
    std::string error;

    bool Build(const pugi::xml_node& node, XML::Element& out, std::size_t depth) {
        // The root is level 1 and level kMaxDepth is still accepted. The limit also bounds this
        // method's recursion, and so its stack use.
        if (depth > XML::kMaxDepth) {
            error = "elements nested deeper than " + std::to_string(XML::kMaxDepth) + " levels";
            return false;
        }
        out.tag = node.name();
        for (const pugi::xml_attribute& a : node.attributes()) {
            std::string_view name = a.name();
            // pugixml accepts repeated attributes, so they have to be caught here.
            for (const auto& seen : out.attributes) {
                if (seen.first == name) {
                    error = "attribute " + std::string(name) + " given twice in <" + out.tag + ">";
                    return false;
                }
            }
            out.attributes.emplace_back(a.name(), a.value());
        }
        for (const pugi::xml_node& child : node.children()) {
            switch (child.type()) {
                case pugi::node_element: {
                    // The reference stays valid during the recursion, which adds only to the
                    // child's own list.
                    XML::Element& e = out.children.emplace_back();
                    if (!Build(child, e, depth + 1)) {
                        return false;
                    }
                    break;
                }
                // Direct text runs are joined and their place among the children is lost:
                // <a>x<b>y</b>z</a> gives "xz" for a.
                case pugi::node_pcdata:
                case pugi::node_cdata:
                    out.text += child.value();
                    break;
                default:
                    break;
            }
        }
        return true;
    }
};

bool HasDoctype(const pugi::xml_document& doc) {
    for (const pugi::xml_node& n : doc.children()) {
        if (n.type() == pugi::node_doctype) {
            return true;
        }
    }
    return false;
}

}  // namespace

stage::NullableString XML::Element::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return stage::NullableString(value);
        }
    }
    // Null tells a missing attribute from one present with an empty value.
    return stage::NullableString::Null();
}

const XML::Element* XML::Element::FindChild(std::string_view childTag) const {
    for (const Element& child : children) {
        if (child.tag == childTag) {
            // The first match among direct children, still owned by this element.
            return &child;
        }
    }
    return nullptr;
}

XML::Result XML::Read(std::string_view strData) {
    Result result;
    // Declared out here because strData may view it until parsing is done.
    std::string valid;
    if (!stage::IsValidUtf8(strData)) {
        valid = stage::ToValidUtf8(strData);
        strData = valid;
    }
    pugi::xml_document doc;
    // Doctype nodes are kept only so that they can be refused; pugixml itself
    // never reads a DTD or expands a declared entity. Fragment mode keeps text
    // outside the root element, so that it can be refused too.
    const unsigned options = pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment;
    pugi::xml_parse_result parsed = doc.load_buffer(strData.data(), strData.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        // The offset counts bytes of the text as parsed, which can differ from the caller's after
        // the UTF-8 repair.
        result.error = std::string("XML parse error: ") + parsed.description() + " at offset " +
                       std::to_string(parsed.offset);
        return result;
    }
    if (HasDoctype(doc)) {
        result.error = "XML refused: documents with a DOCTYPE are not read";
        return result;
    }
    pugi::xml_node rootNode = doc.document_element();
    if (!rootNode) {
        result.error = "XML parse error: no root element";
        return result;
    }
    // Content after the root element is a malformed document.
    int roots = 0;
    // Comments are not counted, but <a/><b/> and <a/>text both count 2 and are refused.
    for (const pugi::xml_node& n : doc.children()) {
        if (n.type() == pugi::node_element || n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            ++roots;
        }
    }
    if (roots != 1) {
        result.error = "XML parse error: content outside the root element";
        return result;
    }
    Builder builder;
    Element root;
    if (!builder.Build(rootNode, root, 1)) {
        result.error = "XML parse error: " + builder.error;
        return result;
    }
    result.root = std::move(root);
    return result;
}
