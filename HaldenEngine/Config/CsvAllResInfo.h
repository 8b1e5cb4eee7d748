#pragma once
// The resource catalogue as a table, for the map-generation tool. Columns by
// index: 0 number, 1 name, 2 size, 3 version, 4 address, 5 type label,
// 6 cache flags, 7 extra flags, 8 replacement address. A later row with the
// same name or number replaces the earlier one in that map; the list keeps
// every row in order.

#include "HaldenEngine/Config/CsvExWrapper.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "Utilites/Containers/DictionaryView.h"

#include <memory>
#include <string>
#include <vector>

class CsvAllResInfo : public CsvExWrapper {
public:
    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<CsvAllResInfo>(); }

    void _Load() override;
    void _Save() override;
    void Clear() override;

    DictionaryView<std::string, std::shared_ptr<ResInfo>> m_mapNameResInfo;
    DictionaryView<std::uint32_t, std::shared_ptr<ResInfo>> m_mapIDResInfo;
    std::vector<std::shared_ptr<ResInfo>> m_lstResinfo;
};
