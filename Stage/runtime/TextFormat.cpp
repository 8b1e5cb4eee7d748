/*
 * Expands composite formats in a single pass that parses and writes at the same time.
 * AppendFormatArgs copies literal text, reads an item, and has the FormatArg it names append its
 * own text, which is then padded in place. FormatArgs collects the result in a new string, and
 * TryFormatArgs turns a FormatError into false. Because writing goes along with parsing, an error
 * late in the format comes after earlier parts are already in the output.
 */
#include "Stage/runtime/TextFormat.h"

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/Utf8.h"

namespace stage {

// kind_ tells which member of the union holds the value, so each case must read the one its
// factory set; Char and Bool both use u_. Integers were widened to 64 bits, and width_ passes on
// the size in bytes of the original type.
void FormatArg::Append(std::string& out, std::string_view format) const {
    switch (kind_) {
    case Kind::Text: out += text_; return;
    case Kind::Char: AppendUtf8(out, static_cast<char32_t>(u_)); return;
    case Kind::Signed: AppendFormattedInteger(out, i_, width_, format); return;
    case Kind::Unsigned: AppendFormattedInteger(out, u_, width_, format); return;
    case Kind::Float: AppendFormattedFloat(out, f_, format); return;
    case Kind::Double: AppendFormattedDouble(out, d_, format); return;
    case Kind::Bool: out += BoolToString(u_ != 0); return;
    case Kind::Custom:
        // object_ is the address of the caller's value, not a copy, so that value must still be
        // alive here.
        if (write_ != nullptr) write_(out, object_, format);
        return;
    }
}

namespace {

// Being [[noreturn]], it ends the parse wherever it is called, so the code after a failed check
// may rely on that check.
[[noreturn]] void BadComposite() {
    throw FormatError("Input string was not in a correct format.");
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

}  // namespace

void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    const std::size_t len = format.size();
    std::size_t pos = 0;
    std::string itemFormat;
    while (true) {
        // Literal text up to the next item.
        std::size_t runStart = pos;
        while (pos < len) {
            const char ch = format[pos];
            if (ch == '}') {
                if (pos + 1 < len && format[pos + 1] == '}') {
                    // The run is copied with the first brace and resumes after the second: "a}}b"
                    // appends "a}" and then starts a new run at "b".
                    out.append(format.substr(runStart, pos + 1 - runStart));
                    pos += 2;
                    runStart = pos;
                    continue;
                }
                BadComposite();
            }
            if (ch == '{') {
                if (pos + 1 < len && format[pos + 1] == '{') {
                    out.append(format.substr(runStart, pos + 1 - runStart));
                    pos += 2;
                    runStart = pos;
                    continue;
                }
                // A single "{" opens an item; pos stays on it for the code below.
                break;
            }
            ++pos;
        }
        out.append(format.substr(runStart, pos - runStart));
        if (pos == len) return;

        // An item: pos is at "{".
        ++pos;
        // At least one digit must follow directly, so "{}" and "{ 0}" are errors.
        if (pos == len || !IsDigit(format[pos])) BadComposite();
        std::size_t index = 0;
        char ch = 0;
        do {
            // The loop ends once index reaches 1000000, so it cannot overflow however many digits
            // follow.
            index = index * 10 + std::size_t(format[pos] - '0');
            ++pos;
            if (pos == len) BadComposite();
            ch = format[pos];
        } while (IsDigit(ch) && index < 1000000);
        // Must come before args[index] is used. It also comes before the rest of the item is read,
        // so a bad index is reported ahead of a bad alignment or format.
        if (index >= args.size())
            throw FormatError("Index (zero based) must be greater than or equal to zero and less "
                              "than the size of the argument list.");
        while (pos < len && (ch = format[pos]) == ' ') ++pos;
        bool leftJustify = false;
        std::size_t width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos == len) BadComposite();
            ch = format[pos];
            if (ch == '-') {
                leftJustify = true;
                ++pos;
                if (pos == len) BadComposite();
                ch = format[pos];
            }
            // Rejects "{0,}" and "{0,-}", where no width follows.
            if (!IsDigit(ch)) BadComposite();
            // Bounded like the index. A digit left over when the loop stops, as the 8 in
            // "{0,12345678}", then fails the check for the closing brace.
            do {
                width = width * 10 + std::size_t(ch - '0');
                ++pos;
                if (pos == len) BadComposite();
                ch = format[pos];
            } while (IsDigit(ch) && width < 1000000);
        }
        while (pos < len && (ch = format[pos]) == ' ') ++pos;
        // The string is shared by all items of the call, so the format of the item before must be
        // dropped.
        itemFormat.clear();
        if (ch == ':') {
            ++pos;
            while (true) {
                if (pos == len) BadComposite();
                ch = format[pos];
                ++pos;
                if (ch == '{') {
                    if (pos < len && format[pos] == '{')
                        ++pos;
                    else
                        BadComposite();
                } else if (ch == '}') {
                    // A doubled brace belongs to the format: "{0:x}}}" passes "x}" to the
                    // argument, and the third brace closes the item.
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back onto the closing brace, so that the check below serves items
                        // with and without a format.
                        --pos;
                        break;
                    }
                }
                itemFormat += ch;
            }
        }
        if (pos == len || format[pos] != '}') BadComposite();
        ++pos;

        // The argument writes straight into out, and mark is where its text begins, both for
        // measuring it and for padding on the left.
        const std::size_t mark = out.size();
        args[index].Append(out, itemFormat);
        if (width > 0) {
            // Counts units, not bytes: "é" takes two bytes but one unit, so width 3 adds two
            // spaces. A text longer than the width is not cut.
            const std::size_t units = Utf16Length(std::string_view(out).substr(mark));
            if (units < width) {
                const std::size_t pad = width - units;
                if (leftJustify)
                    out.append(pad, ' ');
                else
                    out.insert(mark, pad, ' ');
            }
        }
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    AppendFormatArgs(out, format, args);
    return out;
}

bool TryFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // Written into kept room, then copied into `out`'s own: `out` stays as
    // it was when the format fails, and formatting the same length again
    // allocates nothing.
    thread_local std::string text;
    text.clear();
    try {
        // Only FormatError becomes false; another exception, such as a failed allocation, passes
        // through.
        AppendFormatArgs(text, format, args);
    } catch (const FormatError&) {
        return false;
    }
    // out is first written here, so an argument may view the old text of out.
    out.assign(text);
    return true;
}

}  // namespace stage
