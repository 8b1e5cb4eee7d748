/*
 * Turns a cell's place and a fault into one error line, built only while error logging is on.
 */
#include "TervaloUtil/TableCore/TableCellRef.h"

#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

std::string TableCellRef::KeyText() const {
    return m_bTextKey ? std::string(m_strKey) : stage::IntegerToString(m_nKey);
}

// Relaxed order is enough here: the flag only decides whether a line is written.
bool TableCellRef::Logged() noexcept { return DebugCustom::EnableLogError.load(std::memory_order_relaxed); }

void TableCellRef::Fault(std::string_view what) const {
    if (!Logged()) return;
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
