#pragma once
// Appenders the generated message and record classes write their JSON bodies
// with. The generated code fixes the member order and the wire names; these
// write one value each, compact, with no white space.
//
// Texts are written with the standard JSON escaping of JSON::AppendQuoted
// (the quote, the backslash and the control characters): a player's text
// holding a quote stays one string and cannot end it to add members of its
// own to a request. A text without those characters is written byte for
// byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/runtime/NullableString.h"

class JsonBodyWriter {
public:
    // A quoted, escaped JSON string. Ill-formed UTF-8 is written as U+FFFD:
    // a body holds well-formed text only.
    static void String(std::string& out, std::string_view text);

    // A text slot: a string, or null for an unset text.
    static void Text(std::string& out, const stage::NullableString& value);
    // A number slot.
    static void Number(std::string& out, int32_t value);
    static void Number(std::string& out, int64_t value);

    static void Int32List(std::string& out, const std::optional<std::vector<int32_t>>& list);
    static void Int64List(std::string& out, const std::optional<std::vector<int64_t>>& list);
    static void TextList(std::string& out, const std::optional<std::vector<stage::NullableString>>& list);

    template <class R>
    static void Record(std::string& out, const std::optional<R>& record) {
        if (!record) {
            out += "null";
            return;
        }
        record->WriteJsonBody(out);
    }

    // A record array; an absent entry is written as null at its index.
    template <class R>
    static void RecordList(std::string& out, const std::optional<std::vector<std::optional<R>>>& list) {
        List(out, list, [&out](const std::optional<R>& element) { Record(out, element); });
    }

private:
    // null for an unset list, else the elements in brackets, comma-separated.
    template <class T, class WriteElement>
    static void List(std::string& out, const std::optional<std::vector<T>>& list, WriteElement writeElement) {
        if (!list) {
            out += "null";
            return;
        }
        out += '[';
        bool first = true;
        for (const T& element : *list) {
            if (!first) out += ',';
            first = false;
            writeElement(element);
        }
        out += ']';
    }
};
