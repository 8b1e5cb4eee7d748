#pragma once
// The scene table (table 90, "csv/Scene", looked up as "scene"): one SceneData
// per world scene, in file order and by scene number.

#include "HaldenEngine/Config/CsvExWrapper.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "Utilites/Containers/DictionaryView.h"

#include <memory>
#include <vector>

class SceneInfo : public CsvExWrapper {
public:
    static constexpr std::uint32_t kTableNumber = 90;

    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<SceneInfo>(); }

    void _Save() override;
    void Clear() override;
    // Once per table object: nothing when rows are held already.
    void _Load() override;

    std::shared_ptr<SceneData> GetSceneData(std::uint32_t nID) const;
    static bool Is2DMap(const SceneData& data) { return data.m_AutoGenMapType == eAutoGenMapType_2D; }

    std::vector<std::shared_ptr<SceneData>> m_lst;
    DictionaryView<std::uint32_t, std::shared_ptr<SceneData>> m_dic;

private:
    void LoadRow(int row, SceneData& data) const;
    void SaveRow(int row, const SceneData& data);
};
