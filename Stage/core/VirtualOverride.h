#pragma once
// Whether an object's class overrides a virtual member of its base: read
// from the object's table of virtual functions through the Itanium C++ ABI
// that gcc and clang use on x86-64, where a pointer to a virtual member
// holds 1 + its offset in that table. Where the ABI is another, every member
// counts as overridden, so a caller that skips the base's empty members only
// loses the saving.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace stage {

namespace detail {

// The function a virtual member resolves to on the object's dynamic type;
// null where it cannot be read.
template <class T, class F>
const void* ResolvedVirtual(const T& object, F member) {
#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__i386__))
    struct Representation {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(F) == sizeof(Representation));
    Representation rep;
    std::memcpy(&rep, &member, sizeof rep);
    if ((rep.pointer & 1u) == 0) return nullptr;
    const char* self = reinterpret_cast<const char*>(&object) + rep.adjustment;
    const void* const* table = nullptr;
    std::memcpy(&table, self, sizeof table);
    return table[(rep.pointer - 1) / sizeof(void*)];
#else
    (void)object;
    (void)member;
    return nullptr;
#endif
}

}  // namespace detail

// True when the object's class (not `base`'s) provides the member, or when
// that cannot be told. `base` is any object whose dynamic type is the class
// whose own member counts as not overridden.
template <class T, class F>
bool OverridesVirtual(const T& object, const T& base, F member) {
    const void* own = detail::ResolvedVirtual(object, member);
    return own == nullptr || own != detail::ResolvedVirtual(base, member);
}

}  // namespace stage
