#pragma once
// Creatures for benchmarks that stay as they are: a state that keeps its id
// and does nothing, registered for the ids a creature asks for, and a stub
// model that is made and notified but never loaded.

#include <initializer_list>
#include <memory>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Tervalo/Creatures/ObjectState.h"

namespace benchstates {

class StayState : public ObjectState {
public:
    StayState(std::shared_ptr<CBiology> c, StateID id) : ObjectState(std::move(c)), id_(id) { m_aimStateID = id; }
    StateID m_StateID() const override { return id_; }

private:
    StateID id_;
};

inline void RegisterStayStates(std::initializer_list<StateID> ids) {
    for (StateID id : ids) {
        ObjectState::RegisterStateFunc(id, [id](const std::shared_ptr<CBiology>& c) {
            return std::make_shared<StayState>(c, id);
        });
    }
}

inline std::shared_ptr<DynamicEntity> NotifiedModel(std::uint32_t handle, float x, float z) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_vPos = {x, 0.0f, z};
    auto model = std::make_shared<DynamicEntity>(handle, nullptr, eDynamicEntity, info);
    model->OnInited();
    return model;
}

}  // namespace benchstates
