#pragma once
// The error kinds that the runtime's containers and parsers raise and that
// their callers are designed to catch. Everything else in the
// client reports failure by return value and logging.

#include <stdexcept>
#include <string>

namespace stage {

class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define STAGE_DEFINE_ERROR(Name, Base) \
    class Name : public Base {         \
    public:                            \
        using Base::Base;              \
    };

STAGE_DEFINE_ERROR(InvalidOperationError, RuntimeError)   // e.g. a walk of a changed container
STAGE_DEFINE_ERROR(KeyNotFoundError, RuntimeError)        // reading a missing key
STAGE_DEFINE_ERROR(ArgumentError, RuntimeError)           // a bad argument
STAGE_DEFINE_ERROR(ArgumentNullError, ArgumentError)      // a null key or argument
STAGE_DEFINE_ERROR(IndexOutOfRangeError, RuntimeError)    // an index outside 0..Count-1
STAGE_DEFINE_ERROR(NotImplementedError, RuntimeError)     // an interface form that is not supported
STAGE_DEFINE_ERROR(FormatError, RuntimeError)             // malformed number text or format string
STAGE_DEFINE_ERROR(OverflowError, RuntimeError)           // a number out of its type's range
STAGE_DEFINE_ERROR(NullReferenceError, RuntimeError)      // a use of an object that is not there

#undef STAGE_DEFINE_ERROR

}  // namespace stage
