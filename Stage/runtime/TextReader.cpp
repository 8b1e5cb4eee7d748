/*
 * Turns bytes, a file or a UTF-8 view into valid UTF-8 text and hands it out line by line.
 * DetectMark looks for a byte-order mark, Decode skips it and converts the rest, and the
 * constructors keep either an owned copy or, for a view that is already valid, a view into the
 * caller's memory. ReadLine and ReadToEnd share pos_, a byte offset into Text(), and return views
 * rather than copies. OpenFile chains ReadAllBytes, which does the disk access, with the decoding
 * constructor.
 */
#include "Stage/runtime/TextReader.h"

#include "Stage/runtime/Utf8.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace stage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads b[i] and b[i + 1], so i + 1 must lie inside the span. Bytes 20 AC give 0x20AC big-endian
// and 0xAC20 little-endian.
std::uint32_t Unit16(std::span<const std::uint8_t> b, std::size_t i, bool bigEndian) {
    return bigEndian ? (std::uint32_t{b[i]} << 8) | b[i + 1] : (std::uint32_t{b[i + 1]} << 8) | b[i];
}

void DecodeUtf16(std::span<const std::uint8_t> b, bool bigEndian, std::string& out) {
    // Two bytes of input become at most three of UTF-8, so half as much again covers every whole
    // unit.
    out.reserve(b.size() + b.size() / 2);
    std::size_t i = 0;
    // Clearing the low bit rounds down to whole units (7 bytes give 6), which keeps Unit16 from
    // reading past the end.
    const std::size_t whole = b.size() & ~std::size_t{1};
    while (i < whole) {
        const std::uint32_t u = Unit16(b, i, bigEndian);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i < whole) {
                const std::uint32_t lo = Unit16(b, i, bigEndian);
                if (lo >= 0xDC00 && lo <= 0xDFFF) {
                    // The second unit is consumed only when it completes a pair. Otherwise the
                    // next turn decodes it by itself: D800 0041 gives U+FFFD and then "A".
                    i += 2;
                    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                    continue;
                }
            }
            AppendUtf8(out, kReplacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, static_cast<char32_t>(u));
        }
    }
    // A cut code unit at the end.
    if (whole != b.size()) AppendUtf8(out, kReplacement);
}

void DecodeUtf32(std::span<const std::uint8_t> b, bool bigEndian, std::string& out) {
    out.reserve(b.size());
    const std::size_t whole = b.size() & ~std::size_t{3};
    for (std::size_t i = 0; i < whole; i += 4) {
        // Each byte is widened to 32 unsigned bits before the shift, since a plain int shifted by
        // 24 could run into its sign bit.
        const std::uint32_t v =
            bigEndian ? (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) |
                            (std::uint32_t{b[i + 2]} << 8) | b[i + 3]
                      : (std::uint32_t{b[i + 3]} << 24) | (std::uint32_t{b[i + 2]} << 16) |
                            (std::uint32_t{b[i + 1]} << 8) | b[i];
        // AppendUtf8 turns surrogates and values past U+10FFFF into U+FFFD.
        AppendUtf8(out, v > 0x10FFFF ? kReplacement : static_cast<char32_t>(v));
    }
    // One to three leftover bytes give a single U+FFFD together: 10 bytes are two values and one
    // replacement.
    if (whole != b.size()) AppendUtf8(out, kReplacement);
}

std::string_view AsChars(std::span<const std::uint8_t> b) {
    return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
}

}  // namespace

std::optional<std::pair<TextEncoding, std::size_t>> TextReader::DetectMark(
    std::span<const std::uint8_t> b) noexcept {
    // No mark is shorter than two bytes, and this makes the reads of b[0] and b[1] below valid.
    if (b.size() < 2) return std::nullopt;
    if (b[0] == 0xFE && b[1] == 0xFF) return std::pair{TextEncoding::Utf16BE, std::size_t{2}};
    if (b[0] == 0xFF && b[1] == 0xFE) {
        // The four-byte mark begins with the UTF-16 one, so it has to be tried first. UTF-16
        // little-endian text whose first character after the mark is U+0000 therefore reads as
        // UTF-32.
        if (b.size() >= 4 && b[2] == 0 && b[3] == 0) return std::pair{TextEncoding::Utf32LE, std::size_t{4}};
        return std::pair{TextEncoding::Utf16LE, std::size_t{2}};
    }
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        return std::pair{TextEncoding::Utf8, std::size_t{3}};
    }
    if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) {
        return std::pair{TextEncoding::Utf32BE, std::size_t{4}};
    }
    return std::nullopt;
}

std::string TextReader::Decode(std::span<const std::uint8_t> bytes, TextEncoding encoding,
                               TextEncoding* used) {
    // A mark outranks the encoding passed in; Default counts only when there is no mark, and then
    // means UTF-8.
    if (const auto mark = DetectMark(bytes)) {
        encoding = mark->first;
        bytes = bytes.subspan(mark->second);
    }
    if (encoding == TextEncoding::Default) encoding = TextEncoding::Utf8;
    if (used != nullptr) *used = encoding;
    std::string out;
    switch (encoding) {
        case TextEncoding::Default:
        case TextEncoding::Utf8: {
            const std::string_view s = AsChars(bytes);
            if (IsValidUtf8(s)) return std::string(s);
            return ToValidUtf8(s);
        }
        case TextEncoding::Utf16LE: DecodeUtf16(bytes, false, out); break;
        case TextEncoding::Utf16BE: DecodeUtf16(bytes, true, out); break;
        case TextEncoding::Utf32LE: DecodeUtf32(bytes, false, out); break;
        case TextEncoding::Utf32BE: DecodeUtf32(bytes, true, out); break;
    }
    return out;
}

TextReader::TextReader(std::span<const std::uint8_t> bytes, TextEncoding encoding)
    : text_(Decode(bytes, encoding, &encoding_)) {}

// Valid input is not copied, so the caller's memory must outlive the reader and the lines it
// returned. Invalid input is repaired into text_, with owned_ left at its default of true. No mark
// is looked for here: a leading EF BB BF stays in the text.
TextReader::TextReader(std::string_view utf8Text) {
    if (IsValidUtf8(utf8Text)) {
        view_ = utf8Text;
        owned_ = false;
    } else {
        text_ = ToValidUtf8(utf8Text);
    }
}

// Text() builds its view from text_ on each call when the text is owned, so no stored pointer
// needs adjusting here. Lines taken from the source before the move may not survive it, as a short
// string holds its characters inside the object.
TextReader::TextReader(TextReader&& other) noexcept
    : text_(std::move(other.text_)),
      view_(other.view_),
      owned_(other.owned_),
      pos_(other.pos_),
      encoding_(other.encoding_) {
    other.pos_ = 0;
}

TextReader& TextReader::operator=(TextReader&& other) noexcept {
    // Without this test, assigning a reader to itself would move text_ onto itself and rewind
    // pos_.
    if (this != &other) {
        text_ = std::move(other.text_);
        view_ = other.view_;
        owned_ = other.owned_;
        pos_ = other.pos_;
        encoding_ = other.encoding_;
        other.pos_ = 0;
    }
    return *this;
}

bool TextReader::ReadLine(std::string_view& line) noexcept {
    const std::string_view text = Text();
    // "a\n" gives "a" and leaves pos_ at 2, the size, so the next call ends here instead of
    // returning an empty line.
    if (pos_ >= text.size()) return false;
    const std::size_t start = pos_;
    // The line feed first (the usual end), then a carriage return before it.
    const std::size_t lf = text.find('\n', start);
    const std::size_t limit = lf == std::string_view::npos ? text.size() : lf;
    // The search stops at the line feed, so whichever line end comes first wins: "a\rb\n" gives
    // "a", then "b".
    const void* cr = std::memchr(text.data() + start, '\r', limit - start);
    const std::size_t end =
        cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text.data()) : limit;
    line = text.substr(start, end - start);
    // Only a last line without a line end reaches the size; there is no terminator to step over.
    if (end == text.size()) {
        pos_ = end;
        return true;
    }
    pos_ = end + 1;
    // A pair counts as one line end: in "a\r\nb" end is 1 and pos_ goes to 2, then 3. Left at 2,
    // the line feed would give an extra empty line.
    if (text[end] == '\r' && pos_ < text.size() && text[pos_] == '\n') ++pos_;
    return true;
}

std::string_view TextReader::ReadToEnd() noexcept {
    const std::string_view text = Text();
    const std::string_view rest = pos_ < text.size() ? text.substr(pos_) : std::string_view();
    pos_ = text.size();
    return rest;
}

std::optional<std::string> TextReader::ReadAllBytes(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // With an error code passed, a failed lookup does not throw but gives false, so it is also
    // reported as not found.
    if (!std::filesystem::exists(path, ec)) {
        error = "Could not find file '" + path.string() + "'.";
        return std::nullopt;
    }
    // Tested before opening, because some platforms let a folder be opened as a stream.
    if (std::filesystem::is_directory(path, ec)) {
        error = "'" + path.string() + "' is a folder, not a file.";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary | std::ios::in);
    if (!in) {
        error = "Could not open file '" + path.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // An empty file skips the read and still returns a value, so it is not an error.
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        // A short read fails as a whole; no partial content is returned.
        if (in.gcount() != size) {
            error = "Could not read file '" + path.string() + "'.";
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<TextReader> TextReader::OpenFile(const std::filesystem::path& path, TextEncoding encoding,
                                               std::string& error) {
    const auto bytes = ReadAllBytes(path, error);
    if (!bytes) return std::nullopt;
    // The bytes are local to this call, which works because this constructor decodes into its own
    // copy.
    return TextReader(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                                    bytes->size()),
                      encoding);
}

}  // namespace stage
