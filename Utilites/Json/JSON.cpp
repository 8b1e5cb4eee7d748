#include "Utilites/Json/JSON.h"

#include <charconv>

void JSON::AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Most texts are plain ASCII or well-formed UTF-8: they are escaped in
    // place, the runs between escapes appended whole; only an ill-formed
    // text is copied to its repaired form first.
    // Short texts are mostly ASCII: a plain look at the bytes is cheaper
    // than the validator's call.
    bool ascii = true;
    for (const char ch : text) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    std::string repaired;
    if (!ascii && !stage::IsValidUtf8(text)) {
        repaired = stage::ToValidUtf8(text);
        text = repaired;
    }
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

void JSON::Writer::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasValue.empty()) {
        if (m_hasValue.back()) {
            m_text += ',';
        }
        m_hasValue.back() = true;
    }
}

void JSON::Writer::BeginObject() {
    BeforeValue();
    m_text += '{';
    m_hasValue.push_back(false);
}

void JSON::Writer::EndObject() {
    if (!m_hasValue.empty()) {
        m_hasValue.pop_back();
    }
    m_text += '}';
}

void JSON::Writer::BeginArray() {
    BeforeValue();
    m_text += '[';
    m_hasValue.push_back(false);
}

void JSON::Writer::EndArray() {
    if (!m_hasValue.empty()) {
        m_hasValue.pop_back();
    }
    m_text += ']';
}

void JSON::Writer::Key(std::string_view name) {
    BeforeValue();
    AppendQuoted(m_text, name);
    m_text += ':';
    m_afterKey = true;
}

void JSON::Writer::String(std::string_view text) {
    BeforeValue();
    AppendQuoted(m_text, text);
}

void JSON::Writer::String(const std::optional<std::string>& text) {
    if (text) {
        String(std::string_view(*text));
    } else {
        Null();
    }
}

void JSON::Writer::Null() {
    BeforeValue();
    m_text += "null";
}

void JSON::Writer::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
}

void JSON::Writer::Int(std::int64_t value) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_text.append(buf, r.ptr);
}

void JSON::Writer::UInt(std::uint64_t value) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_text.append(buf, r.ptr);
}

void JSON::Writer::RawNumber(std::string_view numberText) {
    BeforeValue();
    m_text += numberText;
}

nlohmann::json JSON::parse(std::string_view jsonString) {
    try {
        // The text is read as the runtime reads UTF-8: ill-formed bytes become
        // U+FFFD instead of failing the whole body.
        return nlohmann::json::parse(stage::ToValidUtf8(jsonString));
    } catch (const nlohmann::json::exception& e) {
        throw stage::FormatError(e.what());
    }
}
