#pragma once
// The treasure house's open-result screen (screen 88): the items an opening
// gave with their counts, the score gained and the dig items consumed. It
// shows the box opening screen's result map itself, so a new result of
// that screen is what it redraws.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TreasureOpenResultUI.h"

class TreasureOpenResultLogic : public Logic, public LogicInstance<TreasureOpenResultLogic, eUI_TreasureOpenResult> {
public:
    static constexpr std::size_t kRedrawRow = 45;

    TreasureOpenResultLogic()
        : Logic(eUI_TreasureOpenResult), m_dicItemCount(std::make_shared<TreasureBoxLogic::ResultMap>()) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override { Logic::SetVisible(bVisable); }

    void ShowResult(std::shared_ptr<TreasureBoxLogic::ResultMap> dicItem, std::int64_t nGetCount);
    void Refresh(bool bReset);
    void RefreshInfo();
    void RefreshList(bool bReset);
    void IconItemOnButtonClick(stage::SceneNode* obj);

    const TreasureOpenResultUI* View() const { return m_TreasureOpenResultUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstItemObj; }
    const std::shared_ptr<TreasureBoxLogic::ResultMap>& Items() const { return m_dicItemCount; }

private:
    void InitData();
    void RegisterItemOnButton(stage::SceneNode& obj);

    stage::ComponentRef<TreasureOpenResultUI> m_TreasureOpenResultUI;
    std::vector<stage::NodeRef> m_lstItemObj;
    std::shared_ptr<TreasureBoxLogic::ResultMap> m_dicItemCount;
    std::int64_t m_lGetCount = 0;
};
