#pragma once
// The entity of a character assembled from parts: a skeleton model whose
// skinned mesh is rebuilt by combining the meshes of its skinned parts over
// the skeleton's bones, in the order their resources arrived, and which
// carries attach parts as a bone entity does. Actions play through the
// animator with weapon-specific state names or through legacy clips with
// upper- and lower-body layers.

#include <string_view>
#include <vector>

#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Entity/SkinnedComponent.h"

class ComponentEntity : public BoneEntity {
public:
    static constexpr std::int32_t kCharacterLayer = 19;
    static constexpr int kWeaponLayer = 2;

    using BoneEntity::BoneEntity;

    // The slot's name as logs write it.
    static std::string_view SlotName(eComponent slot);

    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    bool SynAnimatorAction(const ActionPtr& uAction, bool bFromStart) override;
    bool SyncAction(const ActionPtr& uAction) override;
    void ResetAnimation() override;
    void ChangeComponent(eComponent eComponentPart, const std::shared_ptr<Resource>& res, std::int32_t effectResId,
                         const std::string& strBindBone) override;
    void FillMapBones() override;

    void GenerateSkinned(SkinnedComponent& skinComponent, const std::shared_ptr<Resource>& res);
    // The two halves of GenerateSkinned: the part's entries appended to the
    // whole lists, and the combined mesh made from all entries.
    void Combine(SkinnedComponent& part, const std::vector<std::int32_t>& indices, const stage::SkinnedRenderer& src);
    void Rebuild(stage::SkinnedRenderer& smr);
    bool SynAnimationAction(const ActionPtr& uAction);

    SkinnedComponent::MaterialList m_wholeMaterials;
    SkinnedComponent::CombineList m_wholeCombineInstances;
    SkinnedComponent::BoneList m_wholeBones;
    std::vector<stage::NodeRef> m_ComponentEntityBones;

private:
    // A missing state's answer: false, logged unless the action is "NULL".
    bool MissingState(const ActionPtr& uAction) const;
};
