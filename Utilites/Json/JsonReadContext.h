#pragma once
// What the JSON body readers of the generated classes share while one body is
// read: the first fault found, and a budget of records so that a small but
// hostile document (a long array of empty objects, inside a decompressed
// block of up to 4 MiB) cannot make the client allocate without end.

#include <string>

// Builds an object as the original's JSON reader did: without running the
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

    bool Fail(const char* memberKey, const char* what) {
        if (problem.empty()) {
            key = memberKey ? memberKey : "";
            problem = what;
        }
        return false;
    }
};
