#pragma once
// What the JSON body readers of the generated classes share while one body is
// read: the class being read (for the log line of a malformed member), the
// fault that refused the body, and a budget of records so that a small but
// hostile document (a long array of empty objects, inside a decompressed
// block of up to 4 MiB) cannot make the client allocate without end.

#include <string>

// The parsed body the fast readers take (JsonDom, JsonDomReader).
namespace simdjson::dom {
class element;
}

// Builds an object for the JSON reader: without running the
// class's constructor, so typed fields hold their zero values and every
// member absent from the text stays unset.
struct JsonRaw {
    explicit JsonRaw() = default;
};

struct JsonReadContext {
    // Far above any real body: the largest player-data document holds a few
    // thousand records.
    static constexpr int kDefaultRecordBudget = 100000;

    std::string key;      // wire name of the member that was refused, if any
    std::string problem;  // what was wrong with it
    int recordBudget = kDefaultRecordBudget;
    const char* owner = "";  // the class whose members are being read
    int skipped = 0;         // members read as absent because of their kind

    // Refuses the whole body.
    bool Fail(const char* memberKey, const char* what) {
        if (problem.empty()) {
            key = memberKey ? memberKey : "";
            problem = what;
        }
        return false;
    }

    // A member of the wrong kind: logged with the class and the key (never the
    // value, which may be a password), then read as absent so that one bad
    // member does not lose the rest of the body.
    bool Skip(const char* memberKey, const char* what);

    // Names the class being read while it is in scope; nested records put the
    // outer name back when they end.
    class Reading {
    public:
        Reading(JsonReadContext& context, const char* name) : context_(context), outer_(context.owner) {
            context.owner = name;
        }
        ~Reading() { context_.owner = outer_; }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        JsonReadContext& context_;
        const char* outer_;
    };
};
