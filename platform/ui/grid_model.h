#pragma once
// A table of text cells as the program's windows keep them: column and row counts, one fixed
// title row, column widths (0 or less hides a column) and the cells. Cells hold the program's
// 8-bit texts (ANSI code page); a view converts them as it shows them.
//
// Only cells inside the counts exist: reading outside gives "", writing outside is ignored,
// and cells that fall outside when a count shrinks are dropped. Storage grows with the cells
// that hold text, not with the counts.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class GridModel {
  public:
    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 21;
    static constexpr int kMaxCount = 1 << 20;  // counts are clamped to 1..kMaxCount

    GridModel();

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedRows() const { return fixedRows_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    // At most RowCount - 1, as a table keeps at least one row below its titles.
    void SetFixedRows(int count);

    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);

    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    bool ColHidden(int col) const { return ColWidths(col) <= 0; }
    int DefaultRowHeight() const { return kDefaultRowHeight; }

    // Calls visit(col, row, text) for every cell that holds text, row by row and within a row
    // column by column: a walk as long as the cells filled, whatever the counts.
    template <typename Visit>
    void ForEachFilledCell(Visit&& visit) const {
        for (const auto& [at, text] : cells_)
            visit(at.second, at.first, text);
    }

    // A hidden table is not drawn; its cells stay.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Empties every cell, the titles included; counts and widths stay.
    void Clear();

    // Grows with every change, so a view redraws only what changed since it last looked.
    uint64_t Revision() const { return revision_; }

  private:
    void DropOutside();

    int colCount_ = 1;
    int rowCount_ = 2;
    int fixedRows_ = 1;
    bool visible_ = true;
    std::vector<int> colWidths_;
    std::map<std::pair<int, int>, std::string> cells_;  // (row, col) -> text, never ""
    uint64_t revision_ = 0;
};
