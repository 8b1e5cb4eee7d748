/*
 * Appends JSON values to the end of the caller's string; the list writers pass List a lambda that
 * writes one element, so brackets, commas and the unset case are handled there.
 */
#include "Utilites/Json/JsonBodyWriter.h"

#include <charconv>

#include "Utilites/Json/JSON.h"

namespace {

template <class T>
void AppendInteger(std::string& out, T value) {
    // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars always has room.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero; res.ptr marks the end of the digits.
    out.append(buf, res.ptr);
}

}  // namespace

void JsonBodyWriter::String(std::string& out, std::string_view text) { JSON::AppendQuoted(out, text); }

void JsonBodyWriter::Text(std::string& out, const stage::NullableString& value) {
    if (value.IsNull()) {
        out += "null";
        return;
    }
    String(out, value.Value());
}

void JsonBodyWriter::Number(std::string& out, int32_t value) { AppendInteger(out, value); }

void JsonBodyWriter::Number(std::string& out, int64_t value) { AppendInteger(out, value); }

void JsonBodyWriter::Int32List(std::string& out, const std::optional<std::vector<int32_t>>& list) {
    List(out, list, [&out](int32_t value) { AppendInteger(out, value); });
}

void JsonBodyWriter::Int64List(std::string& out, const std::optional<std::vector<int64_t>>& list) {
    List(out, list, [&out](int64_t value) { AppendInteger(out, value); });
}

void JsonBodyWriter::TextList(std::string& out, const std::optional<std::vector<stage::NullableString>>& list) {
    // A null element goes through Text and becomes null at its own index, so later elements keep
    // their positions.
    List(out, list, [&out](const stage::NullableString& value) { Text(out, value); });
}
