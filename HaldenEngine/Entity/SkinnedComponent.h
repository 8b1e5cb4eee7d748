#pragma once
// One skinned part of a component entity: it loads a skinned-part resource
// and remembers the list entries it added to its owner's combination, so
// that taking it out costs only its own entries.

#include <list>
#include <memory>

#include "HaldenEngine/Entity/Compenont.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/scene/NodeRef.h"

class SkinnedComponent : public Compenont {
public:
    using MaterialList = std::list<std::shared_ptr<stage::Material>>;
    using CombineList = std::list<stage::GeometryBuffer::CombinePart>;
    using BoneList = std::list<stage::NodeRef>;

    using Compenont::Compenont;

    void OnComponentResLoaded(const std::shared_ptr<Resource>& res) override;
    // Takes the part's entries out; the combined mesh is rebuilt by the next arrival.
    void Clear() override;
    void Restore(eComponent name, const std::shared_ptr<Resource>& res, std::int32_t effectResId,
                 const std::string& strBindBone) override;

    std::list<MaterialList::iterator> m_materials;
    std::list<CombineList::iterator> m_combineInstances;
    std::list<BoneList::iterator> m_bones;
};
