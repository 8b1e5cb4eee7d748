#pragma once
// One entry of a manager's finished-callback queue: the callback (possibly
// none) and the resource it is for.

#include <memory>

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"

class Resource;

class DelegateResPair {
public:
    ResourceLoadedCallBack m_callBackFun;
    // The resource, despite the field's name.
    std::shared_ptr<Resource> m_resInfo;
};
