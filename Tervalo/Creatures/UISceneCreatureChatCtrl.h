#pragma once
// A speech bubble over a creature, with inline animated icons: "/e" and a
// three-character number in the text stands for icon that number. The text
// is broken into lines no wider than maxWidth, measured at the line
// template's font size with markup stripped; a new bubble replaces the one
// on show.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/ReferenceVisitor.h"

namespace stage {
class SettingsReader;
}

class UISceneCreatureChatCtrl : public stage::CopyableComponent<UISceneCreatureChatCtrl> {
public:
    // The laid-out text: lines, which hold an icon, the icons and the widest line.
    struct Layout {
        struct Icon {
            std::int32_t number = 0;
            std::int32_t x = 0;
            std::size_t line = 0;
        };
        std::vector<std::string> lines;
        std::vector<bool> marked;
        std::vector<Icon> icons;
        std::int32_t width = 0;
    };

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnFrame() override;

    void CreatureSceneChat(const std::string& strText);
    // Shows the text on the next frame pass that reaches the bubble; until
    // then, and after, the bubble has no frame work and is not visited.
    void QueueChat(const std::string& strText);
    // Breaks the text into lines; the icon codes become ten spaces.
    Layout LayOut(const std::string& strText) const;
    void Reuse();
    void SetChatPos(const stage::Vector3& pos);

    stage::NodeRef m_chatTrans;
    std::int32_t maxWidth = 120;
    std::int32_t offset_x = 20;
    std::int32_t offset_y = 15;
    std::string text;
    stage::NodeRef chatItem;
    stage::NodeRef chatText;
    stage::NodeRef eIcon;
    stage::NodeRef lastItem;

private:
    bool isAdd = false;
};
