/*
 * Sets the English texts and registers each one by name. The translator is created last, after
 * every text is registered.
 */
#include "app/search_form.h"

TSearchForm::TSearchForm(LanguageManager& languages) : FormModel("TSearchForm") {
    Caption = "Please wait";
    Label1.Caption = "Searching addresses...";
    AddText("Caption", Caption);
    AddText("Label1.Caption", Label1.Caption);
    translator_ = std::make_unique<Translator>(languages, *this);
}
