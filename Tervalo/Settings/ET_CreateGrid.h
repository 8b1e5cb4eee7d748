#pragma once
// A layout tool of development scenes: fills its own object with a grid of
// copies of a template object. CreateObject is its one operation, called
// by name (tervalo --dev-call NODE:ET_CreateGrid.CreateObject); the game
// never calls it.
//
// Settings: m_copy (node path of the template), m_itemName (kept, not
// read), m_list ([copies a row, rows], (5, 5)), m_itemSize ([x, y, z],
// (14, 14, 1): the step base and each copy's local scale), m_itemGap
// ([x, y], (2, 2)), m_itemZPos (0), m_index (0).

#include <cstdint>
#include <string>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class ET_CreateGrid : public stage::CopyableComponent<ET_CreateGrid> {
public:
    stage::NodeRef m_copy;
    std::string m_itemName = "name";
    stage::Vector2 m_list{5.0f, 5.0f};
    stage::Vector3 m_itemSize{14.0f, 14.0f, 1.0f};
    stage::Vector2 m_itemGap{2.0f, 2.0f};
    std::int32_t m_itemZPos = 0;
    std::int32_t m_index = 0;

    // Rows downwards and columns to the right, each copy a child of this
    // object named "<object name>_<n>", n from 0 for each run; the float
    // counts round up (2.5 gives 3), 0 or less gives none. The copies of an
    // earlier run are kept.
    void CreateObject();

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

protected:
    void RegisterMethods(stage::MethodTable& methods) override;
};
