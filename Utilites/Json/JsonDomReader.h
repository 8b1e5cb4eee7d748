#pragma once
// The readers of JsonBodyReader over a parsed simdjson document (JsonDom):
// the same rules member for member, with the same log lines. A class's
// members are first gathered from its object in one walk over the object's
// fields (JsonDomMembers: a key given twice counts with its later value, as
// in the checked reading), then read in the class's member order, so that
// record budgets and log lines go in the same order as there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Json/JsonReadContext.h"

// One member of a class as the body gives it: absent, or its value.
struct JsonDomMember {
    bool present = false;
    simdjson::dom::element value;
};

template <std::size_t N>
class JsonDomMembers {
public:
    // The members named by keys (the class's wire names, in member order)
    // from the object body.
    JsonDomMembers(const simdjson::dom::element& body, const std::array<std::string_view, N>& keys) {
        simdjson::dom::object object;
        if (body.get_object().get(object) != simdjson::SUCCESS) return;
        std::size_t hint = 0;
        for (auto field = object.begin(); field != object.end(); ++field) {
            // Bodies are written in member order, so the next key is tried first.
            const std::string_view key = field.key();
            std::size_t at = hint < N && Same(keys[hint], key) ? hint : Find(keys, key);
            if (at == N) continue;
            members_[at].present = true;
            members_[at].value = field.value();
            hint = at + 1;
        }
    }

    const JsonDomMember& operator[](std::size_t i) const { return members_[i]; }

private:
    // Wire names are a few characters long: compared in place rather than
    // through a call of memcmp.
    static bool Same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

    static std::size_t Find(const std::array<std::string_view, N>& keys, std::string_view key) {
        for (std::size_t i = 0; i < N; ++i) {
            if (Same(keys[i], key)) return i;
        }
        return N;
    }

    std::array<JsonDomMember, N> members_{};
};

class JsonDomReader {
public:
    using element = simdjson::dom::element;
    using element_type = simdjson::dom::element_type;

    static bool IsObject(const element& body, JsonReadContext& context) {
        if (body.type() == element_type::OBJECT) return true;
        return context.Fail("", "the body is not a JSON object");
    }

    static bool Text(const JsonDomMember& member, const char* key, stage::NullableString& slot,
                     JsonReadContext& context) {
        const element* value = Present(member, slot);
        if (!value) return true;
        std::string_view text;
        if (value->get_string().get(text) != simdjson::SUCCESS) return Skip(key, slot, context, "is not a string");
        slot.Mutable().assign(text);  // in place: no second copy
        return true;
    }

    static bool Number(const JsonDomMember& member, const char* key, int32_t& slot, JsonReadContext& context) {
        if (!member.present || member.value.is_null()) return true;
        if (!ToInteger(member.value, slot)) return context.Skip(key, "is not an int32 number");
        return true;
    }

    static bool Int32List(const JsonDomMember& member, const char* key, std::optional<std::vector<int32_t>>& slot,
                          JsonReadContext& context) {
        return IntegerList(member, key, slot, context);
    }
    static bool Int64List(const JsonDomMember& member, const char* key, std::optional<std::vector<int64_t>>& slot,
                          JsonReadContext& context) {
        return IntegerList(member, key, slot, context);
    }

    static bool TextList(const JsonDomMember& member, const char* key,
                         std::optional<std::vector<stage::NullableString>>& slot, JsonReadContext& context) {
        const element* value = Present(member, slot);
        if (!value) return true;
        simdjson::dom::array array;
        if (value->get_array().get(array) != simdjson::SUCCESS) return Skip(key, slot, context, "is not an array");
        std::vector<stage::NullableString> list;
        list.reserve(array.size());
        for (const element item : array) {
            std::string_view text;
            if (item.is_null()) {
                list.emplace_back();
            } else if (item.get_string().get(text) == simdjson::SUCCESS) {
                list.emplace_back(text);
            } else {
                return Skip(key, slot, context, "holds an element that is not a string");
            }
        }
        slot = std::move(list);
        return true;
    }

    template <class R>
    static bool Record(const JsonDomMember& member, const char* key, std::optional<R>& slot,
                       JsonReadContext& context) {
        const element* value = Present(member, slot);
        if (!value) return true;
        if (value->type() != element_type::OBJECT) return Skip(key, slot, context, "is not an object");
        if (--context.recordBudget < 0) return context.Fail(key, "holds too many records");
        slot.emplace(JsonRaw{});
        return slot->ReadJsonDom(*value, context);
    }

    // As JsonBodyReader::RecordList: a null element is an absent entry at its
    // index; an element that is neither leaves the whole array absent.
    template <class R>
    static bool RecordList(const JsonDomMember& member, const char* key,
                           std::optional<std::vector<std::optional<R>>>& slot, JsonReadContext& context) {
        const element* value = Present(member, slot);
        if (!value) return true;
        simdjson::dom::array array;
        if (value->get_array().get(array) != simdjson::SUCCESS) return Skip(key, slot, context, "is not an array");
        // The parser's count stops at 2^24 - 1, far above any budget, so a
        // count at the stop is refused as one above the budget.
        const std::size_t count = array.size();
        if (static_cast<std::ptrdiff_t>(count) > context.recordBudget) {
            return context.Fail(key, "holds too many records");
        }
        for (const element item : array) {
            const element_type type = item.type();
            if (type != element_type::OBJECT && type != element_type::NULL_VALUE) {
                return Skip(key, slot, context, "holds an element that is neither an object nor null");
            }
        }
        std::vector<std::optional<R>> list(count);
        std::size_t i = 0;
        for (const element item : array) {
            --context.recordBudget;
            if (item.type() == element_type::OBJECT && !list[i].emplace(JsonRaw{}).ReadJsonDom(item, context)) {
                return false;
            }
            ++i;
        }
        slot = std::move(list);
        return true;
    }

private:
    template <class Slot>
    static const element* Present(const JsonDomMember& member, Slot& slot) {
        if (!member.present) return nullptr;
        if (member.value.is_null()) {
            Unset(slot);
            return nullptr;
        }
        return &member.value;
    }

    template <class Slot>
    static bool Skip(const char* key, Slot& slot, JsonReadContext& context, const char* what) {
        Unset(slot);
        return context.Skip(key, what);
    }

    template <class T>
    static void Unset(std::optional<T>& slot) {
        slot.reset();
    }
    static void Unset(stage::NullableString& slot) { slot.SetNull(); }

    // The integer kinds of the checked reading: a whole number of the range,
    // never a number written with a fraction or an exponent.
    template <class T>
    static bool ToInteger(const element& value, T& out) {
        switch (value.type()) {
            case element_type::INT64: {
                const int64_t v = value.get_int64().value_unsafe();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
                    return false;
                }
                out = static_cast<T>(v);
                return true;
            }
            case element_type::UINT64: {
                const uint64_t v = value.get_uint64().value_unsafe();
                if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
                out = static_cast<T>(v);
                return true;
            }
            default:
                return false;
        }
    }

    template <class T>
    static bool IntegerList(const JsonDomMember& member, const char* key, std::optional<std::vector<T>>& slot,
                            JsonReadContext& context) {
        const element* value = Present(member, slot);
        if (!value) return true;
        simdjson::dom::array array;
        if (value->get_array().get(array) != simdjson::SUCCESS) return Skip(key, slot, context, "is not an array");
        std::vector<T> list;
        list.reserve(array.size());
        for (const element item : array) {
            T v{};
            if (!ToInteger(item, v)) {
                return Skip(key, slot, context, "holds an element that is not an integer of its range");
            }
            list.push_back(v);
        }
        slot = std::move(list);
        return true;
    }
};
