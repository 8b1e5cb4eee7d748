#pragma once
// The loop of a worker thread that runs an Asio io_context: until the
// context is stopped or out of work. A handler that throws is logged under
// `who` and the loop goes on, so one bad step never ends the process.

#include <asio/io_context.hpp>

#include <exception>
#include <string>
#include <string_view>

#include "Stage/core/LogSink.h"

namespace stage {

inline void RunIoWorker(asio::io_context& io, std::string_view who) {
    for (;;) {
        try {
            io.run();
            return;
        } catch (const std::exception& e) {
            LogSink::Write(LogLevel::Error, std::string(who) + ": worker step failed: " + e.what());
        }
    }
}

}  // namespace stage
