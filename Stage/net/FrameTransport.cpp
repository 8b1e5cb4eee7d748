/*
 * Maps each connection state to a fixed lower-case word, with "unknown" for a value outside the
 * enumerators.
 */
#include "Stage/net/FrameTransport.h"

namespace stage {

const char* ToString(ConnectionState state) {
    switch (state) {
    case ConnectionState::Closed: return "closed";
    case ConnectionState::Connecting: return "connecting";
    case ConnectionState::Connected: return "connected";
    }
    return "unknown";
}

}  // namespace stage
