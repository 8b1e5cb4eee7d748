#pragma once
// Texture-sheet or scrolling animation of its renderer's materials. In sheet
// mode it walks the columns of a row at scrollSpeed frames per second, then
// the next row; in scroll mode it adds (ox, oy) to the offset each frame.
//
// Settings: loop, scrollSpeed, countX, countY, isOffset, ox, oy.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

class UVAnimCtrl : public stage::CopyableComponent<UVAnimCtrl> {
public:
    bool loop = true;
    float scrollSpeed = 5.0f;
    float countX = 4.0f;
    float countY = 4.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    stage::Vector2 singleTextureSize{0.0f, 0.0f};
    float _frame = 0.0f;
    float stepx = 0.0f;
    float stepy = 0.0f;
    bool isOffset = false;
    float ox = 0.0f;
    float oy = 0.0f;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnFrame() override;
    void RegisterMethods(stage::MethodTable& methods) override;

    bool isEnable() const { return _isEnable; }
    void isEnable(bool value);
    // One step on demand, for animation events.
    void UpdateFrame() { Step(); }

private:
    void Step();
    bool ScrollStep();
    bool SheetStep();
    void Apply();

    bool _isEnable = true;
};
