/*
 * Forwards the calls of the baked-data interface to a CookData that may be absent; without one the
 * calls do nothing and HasCombiner answers false.
 */
#pragma once
// A descriptor's cooked mesh behind the resource layer's seam.

#include "HaldenEngine/Resource/IResBakedData.h"
#include "ImitatorLib/CookData.h"

#include <memory>

class CookDataBaked : public IResBakedData {
public:
    // The pointer is kept after unloading, so later calls still reach the same CookData object.
    void UnloadResource() override {
        if (data) data->UnloadResource();
    }
    bool HasCombiner() const override { return data && data->Combiner() != nullptr; }
    void DestroyGameObject(stage::SceneNode* go) override {
        if (data) data->DestroyGameObject(go);
    }
    void SetShadow(bool bCaster) override {
        if (data) data->SetShadow(bCaster);
    }
    void UpdateBoundBox() override {
        if (data) data->UpdateBoundBox();
    }

    std::shared_ptr<CookData> data;
};
