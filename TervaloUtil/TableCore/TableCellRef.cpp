#include "TervaloUtil/TableCore/TableCellRef.h"

#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

std::string TableCellRef::KeyText() const {
    return m_bTextKey ? std::string(m_strKey) : stage::IntegerToString(m_nKey);
}

void TableCellRef::Fault(std::string_view what) const {
    std::string line(m_table);
    line += ": key ";
    line += KeyText();
    line += ", column ";
    stage::AppendInteger(line, static_cast<std::int64_t>(m_nColumn));
    line += " \"";
    line += m_cell;
    line += "\": ";
    line += what;
    DebugCustom::LogError(line);
}
