#pragma once
// The base of loaded assets (text assets, node templates, later documents):
// something with a name that bundles and folders hand out.

#include <string>

namespace stage {

class Asset {
public:
    explicit Asset(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

}  // namespace stage
