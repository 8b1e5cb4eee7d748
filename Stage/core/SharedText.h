#pragma once
// A text held once in the process for every holder of the same characters:
// the names, tags and sprite names every copy of a screen or model carries
// are the same few hundred texts, and a copy holds a pointer to the one
// record in place of its own string. The record goes when its last holder
// does. Making one finds the record by the characters without building a
// string, so a text already held somewhere takes no new room; copying a
// holder takes none either. The empty text holds no record at all.

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

class SharedText {
public:
    SharedText() = default;
    SharedText(std::string_view text);  // NOLINT(google-explicit-constructor): a holder is set from a text
    SharedText(const char* text) : SharedText(std::string_view(text)) {}
    SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
    SharedText(const SharedText& other);
    SharedText(SharedText&& other) noexcept : record_(other.record_) { other.record_ = nullptr; }
    SharedText& operator=(const SharedText& other);
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText();

    const std::string& Str() const;
    operator const std::string&() const { return Str(); }  // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return Str(); }  // NOLINT(google-explicit-constructor)
    std::string_view View() const { return Str(); }
    bool empty() const { return record_ == nullptr; }
    std::size_t size() const { return Str().size(); }

    friend bool operator==(const SharedText& a, const SharedText& b) { return a.record_ == b.record_; }
    friend bool operator==(const SharedText& a, std::string_view b) { return a.View() == b; }

    // How many distinct texts are held in the process now (for tests).
    static std::size_t HeldCount();

private:
    struct Record;
    Record* record_ = nullptr;
};

}  // namespace stage
