#pragma once

#include <vector>

#include "tools/core/ToolEntry.h"

namespace echoloop::tools {

/// The rows of the tool management dialog and its edits, without the list control.
class ToolList {
public:
    enum class AddResult { Added, Full, NoFile };

    explicit ToolList(std::vector<ToolEntry> rows = {}) : m_rows(std::move(rows)) {}

    /// Adds (name, file) just after row `after` (-1: at the end). '*' leaves the name; an empty
    /// name takes NameFromPath(file). Refused when eight rows exist or file is empty. addedAt
    /// receives the new row's index. Any thread.
    AddResult Add(const QString& name, const QString& file, int after, int* addedAt = nullptr);
    /// Replaces row `row` by (name without '*', file); false when row names none. Any thread.
    bool Modify(int row, const QString& name, const QString& file);
    /// Deletes row `row`; returns the row to select afterwards (the one now at that index), -1 for
    /// none or when row names none. Any thread.
    int Delete(int row);
    /// Moves row `row` one place up or down; returns its new index, -1 when nothing moved (no such
    /// row, or already first or last). Any thread.
    int Move(int row, bool up);

    const std::vector<ToolEntry>& Rows() const { return m_rows; }

private:
    bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(m_rows.size()); }
    std::vector<ToolEntry> m_rows;
};

} // namespace echoloop::tools
