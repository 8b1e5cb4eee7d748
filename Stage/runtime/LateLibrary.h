#pragma once
// A system library opened the first time a feature needs it, not mapped by
// every program before main. A C library linked the usual way costs each
// process its loading and relocation at start-up (with the libraries under
// it: libzip brings libcrypto, libbz2 and zlib; ICU's collation its 30 MB
// data library), though most processes (the fight simulator, a test, a
// headless run) never read a bundle or compare a text. The functions are
// those of the headers the project is built with, taken by name from the
// system's library of the same ABI.

#include <string>

namespace stage {

class LateLibrary {
public:
    // Opens `soname` (kept open for the process unless Close is called: what
    // it returns may outlive any caller). A library that cannot be opened
    // leaves the object incomplete, with the loader's reason in Error().
    explicit LateLibrary(const char* soname) noexcept;

    // Lets the library go: the loader unmaps it, and the libraries only it
    // needed, once no other opening holds it. Every function taken from it
    // is dead after this; the owner calls it only when none can run.
    void Close() noexcept;

    // Takes the function `name` into `fn`; a missing one leaves `fn` null
    // and the object incomplete.
    template <class Fn>
    void Take(Fn& fn, const char* name) noexcept {
        fn = reinterpret_cast<Fn>(Find(name));
    }

    // Opened, and every function taken was found.
    bool Complete() const noexcept { return handle_ != nullptr && error_.empty(); }
    // Why it is not complete ("" when it is), for the caller's log.
    const std::string& Error() const noexcept { return error_; }

private:
    void* Find(const char* name) noexcept;

    void* handle_ = nullptr;
    std::string soname_;
    std::string error_;
};

}  // namespace stage
