#pragma once
// What the resource layer asks of the baked mesh data that a descriptor may
// carry: to be freed with its resource. The entity layer's mesh-cook data
// implements it.

class IResBakedData {
public:
    virtual ~IResBakedData() = default;
    virtual void UnloadResource() = 0;
};
