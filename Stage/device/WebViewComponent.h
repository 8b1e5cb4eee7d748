#pragma once
// A web view on a scene object: the view lives as long as its component, and
// destroying either closes the page and drops the events still on their way.

#include "Stage/device/WebViewHost.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {

class WebViewComponent : public NodeComponent {
public:
    WebViewHost& View() { return view_; }
    const WebViewHost& View() const { return view_; }

    void OnDestroyed() override {
        if (view_.IsOpen()) view_.Close();
    }

private:
    WebViewHost view_;
};

}  // namespace stage
