#pragma once
// One cell of the server list: the server's name, its "new" label and the
// select sprite, found among the cell's direct children.

#include <cstdint>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

struct ServerInfo;

namespace stage {
class ImageSprite;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

class ServerItemCtrl : public stage::CopyableComponent<ServerItemCtrl> {
public:
    static constexpr const char* kLabelName = "Label_ServerName";
    static constexpr const char* kSelectName = "Sprite_Select";
    static constexpr const char* kNewName = "Label_New";

    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // Nothing for null.
    void InitServerData(const ServerInfo* info, bool bSelect);
    void SetCurSelect(bool b);
    void SetNew(bool b);
    stage::SceneNode* GetServerItemBtnObj() const;
    void Button_ServerItemOnClick(stage::SceneNode* obj);
    std::int32_t ServerID() const { return m_nServerID; }

    stage::ComponentRef<stage::PushButton> m_ServerItem;
    stage::ComponentRef<stage::TextLabel> m_Label_ServerName;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Select;
    stage::ComponentRef<stage::TextLabel> m_Label_New;

private:
    void Bind();

    std::int32_t m_nServerID = 0;
    bool m_bBound = false;
};
