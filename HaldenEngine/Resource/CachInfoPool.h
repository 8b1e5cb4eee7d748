#pragma once
// A descriptor's instance pool: the pool information of the entity layer
// behind the resource layer's seam.

#include "HaldenEngine/Resource/IResInstancePool.h"
#include "ImitatorLib/CachInfo.h"

class CachInfoPool : public IResInstancePool {
public:
    bool DestroyPool() override { return info.DestroyPool(); }
    stage::SceneNode* Instantiate(const stage::NodeTemplate& gameObj, bool bPos, float x, float y,
                                  float z) override {
        return info.Instantiate(gameObj, bPos, x, y, z);
    }
    bool HasLivePool() const override { return info.GetSpawnPool() != nullptr; }
    void DestroyInstance(stage::SceneNode* objTrans) override { info.DestroyInstance(objTrans); }

    CachInfo info;
};
