/*
 * Keeps the language files of a folder and the texts of the language in force, and pushes those
 * texts into every attached window. A Translator attaches on construction and detaches on
 * destruction. The manager clears each translator's back pointer when it dies first, so neither
 * calls into a destroyed object. SetCurrentLanguage loads the file before changing anything.
 */
#include "platform/lang/language_manager.h"

#include <algorithm>

#include "platform/os/filesystem.h"
#include "platform/ui/form_model.h"

namespace {

const std::string kExtension = ".lng";

bool HasLngExtension(const std::string& name) {
    // The name must be longer than ".lng", so the extension alone names no language.
    return name.size() > kExtension.size() &&
           LowerAscii(name.substr(name.size() - kExtension.size())) == kExtension;
}

}  // namespace

LanguageManager::~LanguageManager() {
    for (Translator* translator : translators_)
        translator->manager_ = nullptr;
}

void LanguageManager::SetFolder(const std::string& folder) {
    folder_ = folder;
    languages_.clear();
    for (const std::string& name : ListFileNames(folder)) {
        if (HasLngExtension(name)) languages_.push_back(name.substr(0, name.size() - 4));
    }
    std::sort(languages_.begin(), languages_.end(), [](const std::string& a, const std::string& b) {
        return LowerAscii(a) < LowerAscii(b);
    });
    const auto has = [&](const std::string& language) {
        return std::any_of(languages_.begin(), languages_.end(), [&](const std::string& name) {
            return LowerAscii(name) == LowerAscii(language);
        });
    };
    // The language in force is kept when the folder still has it. A folder with no files leaves
    // everything, the language included, untouched.
    if (languages_.empty() || (!current_.empty() && has(current_))) return;
    if (!SetCurrentLanguage("English")) SetCurrentLanguage(languages_.front());
}

std::string LanguageManager::PathOf(const std::string& language) const {
    std::string path = folder_;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + language + kExtension;
}

bool LanguageManager::SetCurrentLanguage(const std::string& name) {
    const auto found =
        std::find_if(languages_.begin(), languages_.end(),
                     [&](const std::string& l) { return LowerAscii(l) == LowerAscii(name); });
    if (found == languages_.end()) return false;
    auto texts = LngFile::Load(PathOf(*found));
    if (!texts) return false;
    current_ = *found;
    texts_ = std::move(*texts);
    for (Translator* translator : translators_)
        translator->Translate(texts_);
    return true;
}

void LanguageManager::Attach(Translator* translator) {
    translators_.push_back(translator);
    // A translator attached before any language is loaded stays untranslated until the first
    // SetCurrentLanguage.
    if (!current_.empty()) translator->Translate(texts_);
}

void LanguageManager::Detach(Translator* translator) {
    std::erase(translators_, translator);
}

Translator::Translator(LanguageManager& manager, FormModel& form)
    : manager_(&manager), form_(form) {
    for (const FormModel::Text& text : form_.Texts())
        formTexts_[text.key] = *text.value;
    manager_->Attach(this);
}

Translator::~Translator() {
    if (manager_) manager_->Detach(this);
}

void Translator::Translate(const LngFile& texts) {
    const LngSection* section = texts.Section(form_.ClassName());
    if (!section) return;
    for (const FormModel::Text& text : form_.Texts()) {
        const auto entry = section->find(LowerAscii(text.key));
        if (entry == section->end()) continue;
        std::string& formText = formTexts_[text.key];
        // Replaces the shown text only while it equals the form's own text, then records the new
        // text as the form's own either way. A later language therefore again replaces only
        // untouched texts.
        if (*text.value == formText) *text.value = entry->second;
        formText = entry->second;
    }
}
