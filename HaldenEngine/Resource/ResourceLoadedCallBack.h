#pragma once
// The callback that a resource request gives: called once with the resource
// when it has finished, loaded or failed.
//
// Callbacks are compared the way the game removes them again: two callbacks
// are the same when they were made from the same function, or from the same
// member function of the same object, or when one is a copy of the other. A
// callback made from any other callable is equal only to its own copies.

#include <memory>

#include "Utilites/Core/ComparableCallBack.h"

class Resource;

class ResourceLoadedCallBack
    : public ComparableCallBack<ResourceLoadedCallBack, const std::shared_ptr<Resource>&> {
public:
    using ComparableCallBack::ComparableCallBack;
};
