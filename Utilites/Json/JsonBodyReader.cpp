/*
 * Turns received JSON text into a parsed tree and copies its members into typed slots. Parse first
 * runs Prepare, which mends the text and limits its nesting, and only then calls the strict
 * parser. The member readers then work on the tree: Present picks out a value, the kind is
 * checked, and a mismatch goes through Skip, which logs and still returns true so that reading
 * carries on. Lists are built aside and moved into their slot only when every element has passed.
 */
#include "Utilites/Json/JsonBodyReader.h"

#include <limits>

#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Outcome of one PrepareText pass; only Ready means the whole text was scanned.
enum class Scan { Ready, IllFormedUtf8, TooDeep };

// One pass over the text outside and inside strings: checks the UTF-8,
// measures the nesting and finds raw control characters inside strings.
// When there are some, `fixed` receives the text with each one written as a
// \u00XX escape, which the strict parser accepts and reads back as the same
// character. A multi-byte sequence holds no ASCII byte, so stepping over it
// whole cannot hide a quote or a bracket.
Scan PrepareText(std::string_view text, std::string& fixed, bool& changed) {
    static constexpr char kHex[] = "0123456789abcdef";
    changed = false;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Start of the bytes not yet copied to fixed. It moves only when an escape is written, so a
    // text without raw control characters is never copied.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = stage::WellFormedLength(text, i);
            if (length == 0) return Scan::IllFormedUtf8;
            // The loop's own increment supplies the last step past the sequence.
            i += length - 1;
            escaped = false;
            continue;
        }
        if (inString) {
            if (escaped) {
                // The character after a backslash is consumed here, so an escaped quote does not
                // end the string and the second of two backslashes does not start another escape.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            } else if (c < 0x20) {
                if (!changed) {
                    fixed.clear();
                    fixed.reserve(text.size() + 16);
                    changed = true;
                }
                fixed.append(text.data() + run, i - run);
                fixed += "\\u00";
                fixed += kHex[c >> 4];
                fixed += kHex[c & 0xF];
                run = i + 1;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Checked on the way in, so 128 open levels pass and the 129th is refused before the
            // parser sees the text. Brackets inside strings are not counted.
            if (++depth > JsonBodyReader::kMaxDepth) return Scan::TooDeep;
        } else if (c == '}' || c == ']') {
            // Balance is not judged here; a surplus or mismatched closing bracket is left for the
            // strict parser to reject.
            --depth;
        }
    }
    if (changed) fixed.append(text.data() + run, text.size() - run);
    return Scan::Ready;
}

// Converts without wrapping or rounding: false leaves out untouched when the number does not fit T
// or is a floating-point value, even one written 1.0.
template <class T>
bool ToInteger(const nlohmann::json& value, T& out) {
    // Must come before the signed test, because nlohmann's is_number_integer is also true for
    // unsigned values. Read as int64_t, a value above its maximum would turn negative; here
    // 3000000000 is compared unsigned and refused for int32_t.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

// One bad element drops the whole list: [1, 2, "x"] leaves the slot unset, not holding 1 and 2. An
// empty array sets an empty list, which stays distinct from an absent one.
template <class T>
bool IntegerList(const nlohmann::json& body, const char* key, std::optional<std::vector<T>>& slot,
                 JsonReadContext& context) {
    const nlohmann::json* value = JsonBodyReader::Present(body, key, slot);
    if (!value) return true;
    if (!value->is_array()) return JsonBodyReader::Skip(key, slot, context, "is not an array");
    std::vector<T> list;
    list.reserve(value->size());
    for (const nlohmann::json& element : *value) {
        T v{};
        if (!ToInteger(element, v)) {
            return JsonBodyReader::Skip(key, slot, context, "holds an element that is not an integer of its range");
        }
        list.push_back(v);
    }
    slot = std::move(list);
    return true;
}

}  // namespace

// Counts and logs the member, then returns true, because a skipped member must not stop the rest
// of the body from being read.
bool JsonReadContext::Skip(const char* memberKey, const char* what) {
    ++skipped;
    DebugCustom::LogError(std::string(owner) + ": member \"" + (memberKey ? memberKey : "") + "\" " + what +
                          "; read as absent");
    return true;
}

// On success out.text may view the caller's text, out.valid or out.fixed. Keep the caller's text
// alive and leave out in place, neither moved nor changed, while the view is in use.
bool JsonBodyReader::Prepare(std::string_view text, Prepared& out, std::string& error) {
    bool changed = false;
    Scan prepared = PrepareText(text, out.fixed, changed);
    if (prepared == Scan::IllFormedUtf8) {
        // Rare: the received text is mended first, and the pass runs again.
        out.valid = stage::ToValidUtf8(text);
        text = out.valid;
        // The second pass starts over: it resets changed, and fixed is cleared before its first
        // use, so nothing copied from the unmended text survives.
        prepared = PrepareText(text, out.fixed, changed);
    }
    if (prepared == Scan::TooDeep) {
        error = "nested too deeply";
        return false;
    }
    out.text = changed ? std::string_view(out.fixed) : text;
    return true;
}

bool JsonBodyReader::Parse(std::string_view text, nlohmann::json& out, std::string& error) {
    JsonBodyReader::Prepared prepared;
    if (!Prepare(text, prepared, error)) return false;
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before the result is used.
    out = nlohmann::json::parse(prepared.text.begin(), prepared.text.end(), nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) {
        error = "not JSON";
        return false;
    }
    return true;
}

bool JsonBodyReader::IsObject(const nlohmann::json& body, JsonReadContext& context) {
    if (body.is_object()) return true;
    return context.Fail("", "the body is not a JSON object");
}

bool JsonBodyReader::Text(const nlohmann::json& body, const char* key, stage::NullableString& slot,
                          JsonReadContext& context) {
    const nlohmann::json* value = Present(body, key, slot);
    if (!value) return true;
    if (!value->is_string()) return Skip(key, slot, context, "is not a string");
    slot = value->get_ref<const std::string&>();
    return true;
}

// An int32_t has no unset state, so a missing, null or unsuitable value leaves the slot's earlier
// number in place. Callers must give it a default beforehand.
bool JsonBodyReader::Number(const nlohmann::json& body, const char* key, int32_t& slot, JsonReadContext& context) {
    auto it = body.find(key);
    if (it == body.end() || it->is_null()) return true;
    if (!ToInteger(*it, slot)) return context.Skip(key, "is not an int32 number");
    return true;
}

bool JsonBodyReader::Int32List(const nlohmann::json& body, const char* key, std::optional<std::vector<int32_t>>& slot,
                               JsonReadContext& context) {
    return IntegerList(body, key, slot, context);
}

bool JsonBodyReader::Int64List(const nlohmann::json& body, const char* key, std::optional<std::vector<int64_t>>& slot,
                               JsonReadContext& context) {
    return IntegerList(body, key, slot, context);
}

// Works like the integer lists, except that null elements are allowed.
bool JsonBodyReader::TextList(const nlohmann::json& body, const char* key,
                              std::optional<std::vector<stage::NullableString>>& slot, JsonReadContext& context) {
    const nlohmann::json* value = Present(body, key, slot);
    if (!value) return true;
    if (!value->is_array()) return Skip(key, slot, context, "is not an array");
    std::vector<stage::NullableString> list;
    list.reserve(value->size());
    for (const nlohmann::json& element : *value) {
        if (element.is_null()) {
            // A null still takes up an entry, so the texts after it keep their index.
            list.emplace_back();
        } else if (element.is_string()) {
            list.emplace_back(element.get_ref<const std::string&>());
        } else {
            return Skip(key, slot, context, "holds an element that is not a string");
        }
    }
    slot = std::move(list);
    return true;
}
