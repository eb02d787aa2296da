/*
 * Edits the tool rows in memory, checking each row index before use. Results tell the caller which
 * row to select next, with -1 for none.
 */
#include "tools/core/ToolList.h"

#include <utility>

namespace echoloop::tools {

ToolList::AddResult ToolList::Add(const QString& name, const QString& file, int after, int* addedAt) {
    // Checked before the file, so a full list reports Full even when file is empty.
    if (static_cast<int>(m_rows.size()) >= kMaxTools) {
        return AddResult::Full;
    }
    if (file.isEmpty()) {
        return AddResult::NoFile;
    }
    QString shown = WithoutStars(name);
    if (shown.isEmpty()) {
        shown = NameFromPath(file);
    }
    // With three rows, after 0 inserts at 1; -1 or an index past the end appends at 3.
    const int at = IsRow(after) ? after + 1 : static_cast<int>(m_rows.size());
    m_rows.insert(m_rows.begin() + at, ToolEntry{shown, file});
    if (addedAt) {
        *addedAt = at;
    }
    return AddResult::Added;
}

bool ToolList::Modify(int row, const QString& name, const QString& file) {
    if (!IsRow(row)) {
        return false;
    }
    m_rows[row] = ToolEntry{WithoutStars(name), file};
    return true;
}

int ToolList::Delete(int row) {
    if (!IsRow(row)) {
        return -1;
    }
    m_rows.erase(m_rows.begin() + row);
    // Tested against the shortened list: of three rows, deleting row 1 returns 1, deleting row 2
    // returns -1.
    return IsRow(row) ? row : -1;
}

int ToolList::Move(int row, bool up) {
    const int to = up ? row - 1 : row + 1;
    if (!IsRow(row) || !IsRow(to)) {
        return -1;
    }
    std::swap(m_rows[row], m_rows[to]);
    return to;
}

} // namespace echoloop::tools
