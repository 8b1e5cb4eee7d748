/*
 * Turns table rows into ResInfo records and back. Loading puts one shared object per row in the
 * list and both maps; saving walks only the list, so rows with repeated names or numbers are
 * written too.
 */
#include "HaldenEngine/Config/CsvAllResInfo.h"

#include "Utilites/Text/StringHelper.h"

void CsvAllResInfo::_Load() {
    for (int r = 0; r < m_csv->GetRows(); ++r) {
        auto info = std::make_shared<ResInfo>();
        // Text that is no number reads as 0, so two such rows share key 0 in the number map.
        info->nResID = static_cast<std::uint32_t>(m_csv->GetIntData(r, 0));
        info->strName = m_csv->GetData(r, 1);
        info->iSize = m_csv->GetIntData(r, 2);
        info->iVersion = m_csv->GetIntData(r, 3);
        // Lower-cased on load, so a save writes "UI/A.ab" back as "ui/a.ab".
        info->strUrl = StringHelper::ToLowerInvariant(m_csv->GetData(r, 4));
        info->iType = ResInfo::String2Type(m_csv->GetData(r, 5));
        info->nCacheflags = static_cast<std::uint32_t>(m_csv->GetIntData(r, 6));
        info->nResExr = static_cast<std::uint32_t>(m_csv->GetIntData(r, 7));
        info->strFakeUrl = StringHelper::ToLowerInvariant(m_csv->GetData(r, 8));
        m_lstResinfo.push_back(info);
        m_mapNameResInfo.Set(info->strName, info);
        m_mapIDResInfo.Set(info->nResID, info);
    }
}

void CsvAllResInfo::_Save() {
    CsvExWrapper::_Save();
    for (const std::shared_ptr<ResInfo>& info : m_lstResinfo) {
        // AddRow returns -1 without a header, so the table needs one before this loop.
        const int row = m_csv->AddRow();
        m_csv->SetData(row, 0, std::to_string(info->nResID));
        m_csv->SetData(row, 1, info->strName);
        m_csv->SetData(row, 2, std::to_string(info->iSize));
        m_csv->SetData(row, 3, std::to_string(info->iVersion));
        m_csv->SetData(row, 4, info->strUrl);
        m_csv->SetData(row, 5, ResInfo::Type2String(info->iType));
        m_csv->SetData(row, 6, std::to_string(info->nCacheflags));
        m_csv->SetData(row, 7, std::to_string(info->nResExr));
        m_csv->SetData(row, 8, info->strFakeUrl);
    }
}

void CsvAllResInfo::Clear() {
    CsvExWrapper::Clear();
    m_mapNameResInfo.Clear();
    m_mapIDResInfo.Clear();
    m_lstResinfo.clear();
}
