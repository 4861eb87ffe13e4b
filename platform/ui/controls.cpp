/*
 * Gives the models their few behaviours: the setters skip an unchanged value and otherwise run the
 * change event, and the line lists are joined into one text.
 */
#include "platform/ui/controls.h"

#include "platform/os/filesystem.h"

namespace {

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace

void CheckBoxModel::SetChecked(bool checked) {
    // An unchanged state returns before OnClick, so the event runs only on a real change.
    if (checked == checked_) return;
    checked_ = checked;
    if (OnClick) OnClick();
}

void EditModel::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (OnChange) OnChange();
}

std::string ComboListModel::Text() const {
    // An index of -1, or one past the end, gives an empty text.
    if (ItemIndex < 0 || size_t(ItemIndex) >= Items.size()) return {};
    return Items[size_t(ItemIndex)];
}

bool MemoModel::SaveToFile(const std::string& fileName) const {
    return ReplaceFileWith(fileName, JoinLines(Lines));
}

std::string LineListModel::Text() const {
    return JoinLines(Lines);
}
