#pragma once
// Readers the generated message and record classes fill their members with
// from a received JSON body. Each takes one member by its wire name: a member
// absent from the body is left as it is (unset in an object built with
// JsonRaw), a JSON null unsets it, a value of the kind the member holds sets
// it, and a value of another kind (a string inside an integer array, an object
// where a text belongs) unsets it with one log line naming the class and the
// key, so one bad member never loses the whole body (a whole login
// document). Only a body that is no object,
// or holds more records than the budget, is refused. Members the class does
// not know are never looked at.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Json/JsonReadContext.h"

class JsonBodyReader {
public:
    // Deepest nesting a body may have; real bodies stay below ten.
    static constexpr int kMaxDepth = 128;

    // Parses a received text. Tolerant: ill-formed UTF-8 reads as U+FFFD, and
    // raw control characters inside strings (a server's writer may strip the
    // escapes of \n, \t and the like) are taken as the characters. A text that is not one JSON value, or nests deeper than
    // kMaxDepth, fails with the reason in `error`.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);

    // The text as the strict parser is given it: ill-formed UTF-8 mended to
    // U+FFFD and raw control characters inside strings written as \u00XX
    // escapes. `text` views the received text or one of the buffers. False,
    // with the reason in `error`, when it nests deeper than kMaxDepth.
    struct Prepared {
        std::string_view text;
        std::string valid;
        std::string fixed;
    };
    static bool Prepare(std::string_view text, Prepared& out, std::string& error);

    static bool IsObject(const nlohmann::json& body, JsonReadContext& context);

    static bool Text(const nlohmann::json& body, const char* key, stage::NullableString& slot,
                     JsonReadContext& context);
    static bool Number(const nlohmann::json& body, const char* key, int32_t& slot, JsonReadContext& context);
    static bool Int32List(const nlohmann::json& body, const char* key, std::optional<std::vector<int32_t>>& slot,
                          JsonReadContext& context);
    static bool Int64List(const nlohmann::json& body, const char* key, std::optional<std::vector<int64_t>>& slot,
                          JsonReadContext& context);
    static bool TextList(const nlohmann::json& body, const char* key,
                         std::optional<std::vector<stage::NullableString>>& slot, JsonReadContext& context);

    template <class R>
    static bool Record(const nlohmann::json& body, const char* key, std::optional<R>& slot,
                       JsonReadContext& context) {
        const nlohmann::json* value = Present(body, key, slot);
        if (!value) return true;
        if (!value->is_object()) return Skip(key, slot, context, "is not an object");
        if (--context.recordBudget < 0) return context.Fail(key, "holds too many records");
        slot.emplace(JsonRaw{});
        return slot->ReadJsonBody(*value, context);
    }

    // A record array. A null element is kept as an absent entry at its index,
    // as arrays whose index is a position (equipment by slot) need; an element
    // that is neither a record nor null leaves the whole array absent rather
    // than moving the later elements up.
    template <class R>
    static bool RecordList(const nlohmann::json& body, const char* key,
                           std::optional<std::vector<std::optional<R>>>& slot, JsonReadContext& context) {
        const nlohmann::json* value = Present(body, key, slot);
        if (!value) return true;
        if (!value->is_array()) return Skip(key, slot, context, "is not an array");
        if (static_cast<std::ptrdiff_t>(value->size()) > context.recordBudget) {
            return context.Fail(key, "holds too many records");
        }
        for (const nlohmann::json& element : *value) {
            if (!element.is_object() && !element.is_null()) {
                return Skip(key, slot, context, "holds an element that is neither an object nor null");
            }
        }
        std::vector<std::optional<R>> list(value->size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& element = (*value)[i];
            --context.recordBudget;
            if (element.is_null()) continue;
            if (!list[i].emplace(JsonRaw{}).ReadJsonBody(element, context)) return false;
        }
        slot = std::move(list);
        return true;
    }

    // The member's value when there is one to read, else nullptr: an absent
    // member leaves the slot as it is, a null one unsets it.
    template <class Slot>
    static const nlohmann::json* Present(const nlohmann::json& body, const char* key, Slot& slot) {
        auto it = body.find(key);
        if (it == body.end()) return nullptr;
        if (it->is_null()) {
            Unset(slot);
            return nullptr;
        }
        return &*it;
    }

    // A member of the wrong kind: logged, and the slot left unset.
    template <class Slot>
    static bool Skip(const char* key, Slot& slot, JsonReadContext& context, const char* what) {
        Unset(slot);
        return context.Skip(key, what);
    }

private:
    template <class T>
    static void Unset(std::optional<T>& slot) {
        slot.reset();
    }
    static void Unset(stage::NullableString& slot) { slot.SetNull(); }
};
