#pragma once
// JSON text of message objects and the reading of JSON texts into objects.
//
// Writing: a class that travels as JSON provides
//     void WriteJsonMembers(JSON::Writer& w) const;
// which writes its members in the class's member order (w.Key(...) followed
// by one value each); JSON::stringify wraps them in an object. The text is
// compact (no white space) and escapes what JSON requires -- the quote, the
// backslash and the control characters -- so that a player's text can never
// close its string and add members to a request. A text without those
// characters is written byte for byte as it stands (UTF-8, "/" unescaped).
//
// Reading: JSON::parse<T> reads with nlohmann::json and converts with the
// from_json of T; errors of the reader pass to the caller as
// stage::FormatError.

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/Utf8.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JSON {
public:
    class Writer {
    public:
        void BeginObject();
        void EndObject();
        void BeginArray();
        void EndArray();
        // The member name; the next call writes its value.
        void Key(std::string_view name);

        void String(std::string_view text);
        // An absent text is written as null.
        void String(const std::optional<std::string>& text);
        void Null();
        void Bool(bool value);
        void Int(std::int64_t value);
        void UInt(std::uint64_t value);
        // A number already in its wire text (the runtime's number writer
        // makes it); written as it is.
        void RawNumber(std::string_view numberText);

        const std::string& Text() const { return m_text; }
        std::string Take() { return std::move(m_text); }

    private:
        void BeforeValue();

        std::string m_text;
        // One entry per open object or array: whether it holds a value yet.
        std::vector<bool> m_hasValue;
        bool m_afterKey = false;
    };

    // Appends text as a JSON string: quoted, with '"', '\\' and the control
    // characters escaped (\b \f \n \r \t, others as \u00xx); ill-formed UTF-8
    // is written as U+FFFD.
    static void AppendQuoted(std::string& out, std::string_view text);

    // The JSON object of jsonObject's members. bDelEscape is kept for the
    // callers' form; the escapes are never removed (see the top of the file).
    template <class T>
    static std::string stringify(const T& jsonObject, bool bDelEscape = true) {
        (void)bDelEscape;
        Writer w;
        w.BeginObject();
        jsonObject.WriteJsonMembers(w);
        w.EndObject();
        return w.Take();
    }

    // The parsed JSON value; a text that is not JSON raises stage::FormatError.
    static nlohmann::json parse(std::string_view jsonString);

    // A new T filled from the text by T's from_json; a JSON null gives null.
    template <class T>
    static std::unique_ptr<T> parse(std::string_view jsonString) {
        nlohmann::json value = parse(jsonString);
        if (value.is_null()) {
            return nullptr;
        }
        try {
            auto out = std::make_unique<T>();
            value.get_to(*out);
            return out;
        } catch (const nlohmann::json::exception& e) {
            throw stage::FormatError(e.what());
        }
    }
};
