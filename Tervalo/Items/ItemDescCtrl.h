#pragma once
// A row of the common item tips: a title and, beside it, a description.
// The labels are the row's direct children "Label_Title" and "Label_Desc",
// bound when the row is created.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class TextLabel;
}

class ItemDescCtrl : public stage::CopyableComponent<ItemDescCtrl> {
public:
    static constexpr const char* kLabel_Title = "Label_Title";
    static constexpr const char* kLabel_Desc = "Label_Desc";
    // The gap between the title and the description.
    static constexpr int kDescGap = 4;

    void OnCreated() override { Bind(); }
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // Sets both texts and puts the description just right of the title
    // (at x = the title's width + 4, at 4 without a title), keeping its y and z.
    void InitData(const std::string& strTitle, const std::string& strDesc);

    stage::ComponentRef<stage::TextLabel> m_Label_Title;
    stage::ComponentRef<stage::TextLabel> m_Label_Desc;

private:
    void Bind();
    bool m_bBound = false;
};
