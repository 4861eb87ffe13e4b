#pragma once
// The "Please wait" window shown, not modally, while an address search runs. It has no
// behaviour of its own: the search's callers show it, repaint it and close it.

#include <memory>

#include "platform/lang/language_manager.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_model.h"

class TSearchForm : public FormModel {
  public:
    explicit TSearchForm(LanguageManager& languages);

    LabelModel Label1;

  private:
    std::unique_ptr<Translator> translator_;
};
