#pragma once
// A text reader over bytes or a file: the bytes are
// decoded with a given encoding unless a byte-order mark at the start names
// another one, and lines end at "\n", "\r" or "\r\n" (the line end is not part
// of the line; a final line end does not start another line).
//
// Byte-order marks, tested in this order:
//   FE FF        UTF-16 big-endian
//   FF FE 00 00  UTF-32 little-endian (FF FE alone: UTF-16 little-endian)
//   EF BB BF     UTF-8
//   00 00 FE FF  UTF-32 big-endian
// The mark is not part of the text. Ill-formed input never fails: every bad
// sequence becomes U+FFFD (UTF-8 per maximal subpart, a lone surrogate or a
// cut code unit each one U+FFFD), so the decoded text is always valid UTF-8.
//
// Files are opened for reading only.

#include "Stage/runtime/TextEncoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace stage {

class TextReader {
public:
    // Decodes the whole of `bytes` at once; the reader does not keep them.
    TextReader(std::span<const std::uint8_t> bytes, TextEncoding encoding);
    explicit TextReader(std::string_view utf8Text);

    TextReader(TextReader&& other) noexcept;
    TextReader& operator=(TextReader&& other) noexcept;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Opens and decodes a whole file. Nothing, and the reason in `error`
    // ("Could not find file '...'." and the like), when it cannot be read.
    static std::optional<TextReader> OpenFile(const std::filesystem::path& path, TextEncoding encoding,
                                              std::string& error);

    // The encoding the text was decoded with (the mark's, when there was one).
    TextEncoding CurrentEncoding() const noexcept { return encoding_; }

    // The next line; false at the end of the text. The view stays valid while
    // the reader lives.
    bool ReadLine(std::string_view& line) noexcept;
    // The rest of the text from the current position.
    std::string_view ReadToEnd() noexcept;
    bool AtEnd() const noexcept { return pos_ >= Text().size(); }

    // The whole decoded text.
    std::string_view Text() const noexcept { return owned_ ? std::string_view(text_) : view_; }

    // Decoding alone: the text of `bytes` under the mark or the given
    // encoding, as valid UTF-8.
    static std::string Decode(std::span<const std::uint8_t> bytes, TextEncoding encoding,
                              TextEncoding* used = nullptr);
    // The encoding named by a byte-order mark at the start of `bytes`, and the
    // mark's length; nothing without a mark.
    static std::optional<std::pair<TextEncoding, std::size_t>> DetectMark(
        std::span<const std::uint8_t> bytes) noexcept;

    // The whole file as bytes, opened for reading only; nothing, and the
    // reason in `error`, when it cannot be read.
    static std::optional<std::string> ReadAllBytes(const std::filesystem::path& path, std::string& error);

private:
    // Either the decoded copy (owned_) or a view into the caller's bytes when
    // they were already valid UTF-8 and the reader was made from a view.
    std::string text_;
    std::string_view view_;
    bool owned_ = true;
    std::size_t pos_ = 0;
    TextEncoding encoding_ = TextEncoding::Utf8;
};

}  // namespace stage
