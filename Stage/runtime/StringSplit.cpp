/*
 * Cuts a text into entries with one shared loop, SplitWith, and joins lists back through
 * JoinRange. The loop is given a finder, which locates the next separator and tells its length in
 * bytes, and an emitter, which stores the piece before it. The public forms differ in the finder
 * they pass, in the limit on entries and in whether the list holds copies or views. Nothing is
 * kept between calls.
 */
#include "Stage/runtime/StringSplit.h"

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/TextOps.h"

namespace stage {

namespace {

// Calls emit(entry) for each entry; find(text, from) gives the position and
// length of the next separator at or after from (npos when none).
template <class Find, class Emit>
void SplitWith(std::string_view text, SplitOptions options, std::size_t maxCount, Find find,
               Emit emit) {
    if (maxCount == 0) return;
    const bool removeEmpty = options == SplitOptions::RemoveEmptyEntries;
    std::size_t emitted = 0;
    std::size_t start = 0;
    std::size_t from = 0;
    // Stops one entry short of maxCount, because the rest of the text is emitted after the loop as
    // the last one: "a,b,c" on ',' with maxCount 2 emits "a" here and "b,c" below.
    while (emitted + 1 < maxCount) {
        std::size_t sepLen = 0;
        const std::size_t at = find(text, from, sepLen);
        if (at == std::string_view::npos) break;
        const std::string_view piece = text.substr(start, at - start);
        start = at + sepLen;
        from = start;
        // A dropped piece does not count towards maxCount: ",,a,b" with maxCount 2 and empty
        // entries removed still gives "a" and "b".
        if (removeEmpty && piece.empty()) continue;
        emit(piece);
        ++emitted;
    }
    // start is at most text.size(), so substr cannot throw. After a separator at the very end the
    // rest is empty, which makes the empty last entry of "a,".
    const std::string_view rest = text.substr(start);
    if (!(removeEmpty && rest.empty())) emit(rest);
}

struct CharFinder {
    char sep;
    std::size_t operator()(std::string_view t, std::size_t from, std::size_t& len) const noexcept {
        len = 1;
        return t.find(sep, from);
    }
};

// Matches one byte out of seps, or a whole white space character when seps is empty. The length
// differs in the second case: U+3000 takes three bytes, and all three must be skipped.
struct AnyFinder {
    std::string_view seps;
    std::size_t operator()(std::string_view t, std::size_t from, std::size_t& len) const noexcept {
        if (!seps.empty()) {
            len = 1;
            return t.find_first_of(seps, from);
        }
        // White space, decoded so that multi-byte spaces count whole.
        std::size_t pos = from;
        while (pos < t.size()) {
            std::size_t next = pos;
            if (IsWhiteSpace(NextCodePoint(t, next))) {
                len = next - pos;
                return pos;
            }
            // Steps by whole characters, so pos stays at the start of one and the next decode does
            // not begin inside a multi-byte sequence.
            pos = next;
        }
        return std::string_view::npos;
    }
};

// Needs a sep that is not empty: an empty one would be found at from with length 0, and SplitWith
// would never move on. SplitByText returns before it gets here with one.
struct TextFinder {
    std::string_view sep;
    std::size_t operator()(std::string_view t, std::size_t from, std::size_t& len) const noexcept {
        len = sep.size();
        return t.find(sep, from);
    }
};

template <class Find>
std::vector<std::string> SplitToStrings(std::string_view text, SplitOptions options,
                                        std::size_t maxCount, Find find) {
    std::vector<std::string> out;
    SplitWith(text, options, maxCount, find, [&out](std::string_view p) { out.emplace_back(p); });
    return out;
}

template <class Find>
std::vector<std::string_view> SplitToViews(std::string_view text, SplitOptions options,
                                           std::size_t maxCount, Find find) {
    std::vector<std::string_view> out;
    SplitWith(text, options, maxCount, find, [&out](std::string_view p) { out.push_back(p); });
    return out;
}

// Serves as a count that emitted cannot reach, so only a failed find ends the loop.
constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

}  // namespace

std::vector<std::string> Split(std::string_view text, char sep, SplitOptions options) {
    return SplitToStrings(text, options, kNoLimit, CharFinder{sep});
}

std::vector<std::string_view> SplitView(std::string_view text, char sep, SplitOptions options) {
    return SplitToViews(text, options, kNoLimit, CharFinder{sep});
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view seps,
                                  SplitOptions options) {
    return SplitToStrings(text, options, kNoLimit, AnyFinder{seps});
}

std::vector<std::string_view> SplitAnyView(std::string_view text, std::string_view seps,
                                           SplitOptions options) {
    return SplitToViews(text, options, kNoLimit, AnyFinder{seps});
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view seps, int count,
                                  SplitOptions options) {
    // Checked before the cast, since -1 as std::size_t is kNoLimit and would split without a
    // limit.
    if (count < 0) throw ArgumentError("Count cannot be less than zero.");
    return SplitToStrings(text, options, static_cast<std::size_t>(count), AnyFinder{seps});
}

std::vector<std::string> SplitByText(std::string_view text, std::string_view sep,
                                     SplitOptions options) {
    // The whole text becomes the one entry, and the list is empty only when the text is empty too
    // and empty entries are to be removed.
    if (sep.empty()) {
        std::vector<std::string> out;
        if (!(options == SplitOptions::RemoveEmptyEntries && text.empty())) out.emplace_back(text);
        return out;
    }
    return SplitToStrings(text, options, kNoLimit, TextFinder{sep});
}

std::string Join(std::string_view sep, const std::vector<std::string>& items) {
    return JoinRange(sep, items.begin(), items.end());
}

std::string Join(std::string_view sep, const std::vector<std::string_view>& items) {
    return JoinRange(sep, items.begin(), items.end());
}

std::string Join(std::string_view sep, const std::vector<NullableString>& items) {
    return JoinRange(sep, items.begin(), items.end());
}

}  // namespace stage
