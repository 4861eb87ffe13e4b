#pragma once
// The help window: how the program is used and how to support it, with an OK button.

#include <memory>

#include "platform/lang/language_manager.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_model.h"

class THelpSupport : public FormModel {
  public:
    explicit THelpSupport(LanguageManager& languages);

    LabelModel Label1;    // the title line
    LabelModel Label2;    // the help and support text
    ButtonModel Button1;  // OK

    void Button1Click();

  private:
    std::unique_ptr<Translator> translator_;
};
