/*
 * Keeps a sparse table: cells live in a map keyed by (row, col), so map order runs row by row.
 * Each setter that changes something bumps revision_ for the views. Counts are clamped to
 * 1..kMaxCount, and shrinking a count drops the cells left outside.
 */
#include "platform/ui/grid_model.h"

#include <algorithm>

namespace {

// A static empty string, so Cells can return a reference for a missing cell that stays valid.
const std::string kNoText;

int Clamp(int count) {
    return std::clamp(count, 1, GridModel::kMaxCount);
}

}  // namespace

GridModel::GridModel() : colWidths_(size_t(colCount_), kDefaultColWidth) {}

void GridModel::SetColCount(int count) {
    count = Clamp(count);
    if (count == colCount_) return;
    const bool shrinks = count < colCount_;
    // colCount_ is set before DropOutside, which reads it to decide what lies outside.
    colCount_ = count;
    colWidths_.resize(size_t(count), kDefaultColWidth);
    if (shrinks) DropOutside();
    ++revision_;
}

void GridModel::SetRowCount(int count) {
    count = Clamp(count);
    if (count == rowCount_) return;
    const bool shrinks = count < rowCount_;
    rowCount_ = count;
    // Keeps at least one body row: with rowCount_ 3, fixedRows_ is at most 2.
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    // Cells are kept row by row, so the rows that fall outside are the tail; a table that grows
    // a row at a time does not walk its cells each time.
    if (shrinks) cells_.erase(cells_.lower_bound({rowCount_, 0}), cells_.end());
    ++revision_;
}

void GridModel::SetFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
    ++revision_;
}

const std::string& GridModel::Cells(int col, int row) const {
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? kNoText : it->second;
}

void GridModel::SetCells(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
    if (text.empty()) {
        // An empty text removes the entry, so the map holds only filled cells.
        cells_.erase({row, col});
    } else {
        cells_[{row, col}] = text;
    }
    ++revision_;
}

int GridModel::ColWidths(int col) const {
    // A column out of range gives 0, which ColHidden counts as hidden.
    if (col < 0 || col >= colCount_) return 0;
    return colWidths_[size_t(col)];
}

void GridModel::SetColWidths(int col, int width) {
    if (col < 0 || col >= colCount_ || colWidths_[size_t(col)] == width) return;
    colWidths_[size_t(col)] = width;
    ++revision_;
}

void GridModel::Clear() {
    cells_.clear();
    ++revision_;
}

void GridModel::DropOutside() {
    // Dropped columns are spread over every row, so unlike rows the whole map is walked.
    std::erase_if(cells_, [&](const auto& cell) {
        return cell.first.first >= rowCount_ || cell.first.second >= colCount_;
    });
}

void GridModel::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    ++revision_;
}
