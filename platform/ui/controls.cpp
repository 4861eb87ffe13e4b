#include "platform/ui/controls.h"

void CheckBoxModel::SetChecked(bool checked) {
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
    if (ItemIndex < 0 || size_t(ItemIndex) >= Items.size()) return {};
    return Items[size_t(ItemIndex)];
}
