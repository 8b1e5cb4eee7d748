#pragma once
// The text encodings a reader decodes (see TextReader.h), apart from the
// reader itself, which brings in <filesystem>: the readers of tables and
// settings name both, and most of their users need neither.

namespace stage {

enum class TextEncoding {
    Default,  // the platform's default text encoding; UTF-8 on the device
    Utf8,
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
};

class TextReader;

}  // namespace stage
