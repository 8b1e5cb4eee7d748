/*
 * Works out the progress of a running request and frees a disposed one's body; `Dispose` itself
 * never marks it done.
 */
#include "Stage/net/HttpRequest.h"

namespace stage {

float HttpRequest::Progress() const {
    if (done_) return 1.0f;
    if (expected_ <= 0) return 0.0f;
    const double p = static_cast<double>(received_) / static_cast<double>(expected_);
    return p >= 1.0 ? 1.0f : static_cast<float>(p);
}

void HttpRequest::Dispose() {
    disposed_ = true;
    bytes_.clear();
    bytes_.shrink_to_fit();
}

}  // namespace stage
