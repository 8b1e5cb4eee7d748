/*
 * Opens a shared library with dlopen and looks its functions up with dlsym, keeping the first
 * failure as text.
 */
#include "Stage/runtime/LateLibrary.h"

#include <dlfcn.h>

namespace stage {

LateLibrary::LateLibrary(const char* soname) noexcept : soname_(soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error_ = why != nullptr ? why : soname_ + " could not be opened";
    }
}

void LateLibrary::Close() noexcept {
    if (handle_ != nullptr) dlclose(handle_);
    handle_ = nullptr;
}

void* LateLibrary::Find(const char* name) noexcept {
    if (handle_ == nullptr) return nullptr;
    void* fn = dlsym(handle_, name);
    // Only the first missing name is recorded; later ones leave that message as it is.
    if (fn == nullptr && error_.empty()) error_ = soname_ + " has no " + name;
    return fn;
}

}  // namespace stage
