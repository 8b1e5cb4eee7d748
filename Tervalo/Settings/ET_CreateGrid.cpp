/*
 * Fills the component's own node with a grid of copies of a template node. ReadSettings loads the
 * template reference and the measures, RegisterMethods makes CreateObject callable by name, and a
 * run places, scales and names each copy from those fields.
 */
#include "Tervalo/Settings/ET_CreateGrid.h"

#include <functional>

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

void ET_CreateGrid::CreateObject() {
    // Reset before the checks, so a refused run also leaves 0 and an index read from the settings
    // never carries into the names.
    m_index = 0;
    stage::SceneNode* self = Node();
    stage::SceneNode* copy = m_copy.Get();
    if (self == nullptr || self->GetWorld() == nullptr || copy == nullptr) {
        DebugCustom::LogError("ET_CreateGrid: CreateObject needs its object and a template to copy");
        return;
    }
    for (float r = 0.0f; r < m_list.y; r += 1.0f) {
        for (float c = 0.0f; c < m_list.x; c += 1.0f) {
            stage::SceneNode* item = self->GetWorld()->Instantiate(*copy, self);
            // A failed copy leaves its cell empty but uses up no number, so the names stay
            // consecutive.
            if (item == nullptr) continue;
            stage::Placement& at = item->GetPlacement();
            // With the default sizes the step is 14 + 2 = 16: column 2 of row 1 lands at (32, -16,
            // 0).
            at.SetLocalPosition(stage::Vector3(c * (m_itemSize.x + m_itemGap.x), -r * (m_itemSize.y + m_itemGap.y),
                                               static_cast<float>(m_itemZPos)));
            at.SetLocalScale(m_itemSize);
            item->SetName(self->Name() + "_" + std::to_string(m_index));
            ++m_index;
        }
    }
    DebugCustom::Log("ET_CreateGrid: " + self->Name() + " made " + std::to_string(m_index) + " copies");
}

void ET_CreateGrid::ReadSettings(const stage::SettingsReader& s) {
    m_copy = s.GetNodeRef("m_copy");
    m_itemName = s.GetString("m_itemName", m_itemName);
    m_list = s.GetVector2("m_list", m_list);
    m_itemSize = s.GetVector3("m_itemSize", m_itemSize);
    m_itemGap = s.GetVector2("m_itemGap", m_itemGap);
    m_itemZPos = s.GetInt("m_itemZPos", m_itemZPos);
    m_index = s.GetInt("m_index", m_index);
}

void ET_CreateGrid::VisitReferences(stage::ReferenceVisitor& v) { v.Visit(m_copy); }

void ET_CreateGrid::RegisterMethods(stage::MethodTable& methods) {
    methods.Add("CreateObject", std::function<void()>([this] { CreateObject(); }));
}
