#pragma once
// Where errors that escape a frame hook, a frame-loop handler or a routine
// are reported after they are logged. The platform's crash reporter installs
// itself here when its handler is enabled; with nothing installed an escaped
// error is only logged. The frame goes on either way.

#include <exception>
#include <functional>
#include <string_view>

namespace stage {

class UncaughtErrors {
public:
    // `where` names the hook or handler the error escaped from.
    using Handler = std::function<void(std::string_view where, std::exception_ptr error)>;

    // Replaces the handler; an empty one removes it.
    static void SetHandler(Handler handler);
    static bool HasHandler();
    // Hands the error to the handler; an error the handler itself raises is
    // logged and dropped.
    static void Report(std::string_view where, std::exception_ptr error) noexcept;
};

}  // namespace stage
