#pragma once
// The base of chat panels: it cuts a chat text into lines of the input
// label's width and leaves a gap of seven spaces for each inline
// expression marker ("/e" and a three-character number), recording where
// each expression goes. Derived panels fill the virtual steps.
//
// Settings: m_offsetX, m_chatInput, m_chatArea (node paths), BASELINEWIDTH.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/routine/Routine.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class UIBaseInput;

class UIBaseChat : public stage::CopyableComponent<UIBaseChat> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnStart() override { SetOffset(); }

    virtual void OnSubmit() {}
    virtual void ShowExpression(const std::string& /*str*/) {}
    virtual void ShowExpression(const std::string& /*name*/, const std::string& /*time*/,
                                const std::string& /*content*/) {}
    virtual void SetOffset() {}

    // Empties and deselects the input, remembering when (scaled seconds).
    void ClearInput();
    // Selects the input once more than 0.2 s have passed since ClearInput.
    void SetSelect();
    // Every marker in text becomes `space`; lineList is rebuilt, expInLine
    // and eList grow.
    void CalculateExpressionPos(std::string& text);
    // Scrolls the chat to its end once the content outgrows the panel.
    stage::Routine UpdateBounds();

    std::int32_t m_offsetX = 0;
    stage::ComponentRef<UIBaseInput> m_chatInput;
    stage::NodeRef m_chatArea;
    std::int32_t BASELINEWIDTH = 360;
    std::vector<std::string> lineList;
    std::map<std::int32_t, bool> expInLine;
    // (x, line number, expression number) per placed expression.
    std::vector<stage::Vector3> eList;
    std::string space = "       ";
    float lastFrame = 0.0f;
    static inline float skipFrame = 0.0f;

protected:
    void RegisterMethods(stage::MethodTable& t) override;

private:
    std::int32_t MeasureWidth(std::u16string_view piece) const;
};
