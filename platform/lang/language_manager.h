#pragma once
// The interface language: the ".lng" files of one folder, the language in force, and one
// translator per window that puts the texts of that language into the window's components.
//
// A translator replaces a text only while the component still shows the form's own text (in
// the language in force before); a text the program has written since (a label naming the last
// log, a path in an edit) stays as it is. A language file that lacks a text leaves it as it is.

#include <map>
#include <string>
#include <vector>

#include "platform/lang/lng_file.h"

class FormModel;
class Translator;

class LanguageManager {
  public:
    LanguageManager() = default;
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;
    ~LanguageManager();

    // Looks for ".lng" files in folder (with or without a trailing separator). When the
    // language in force has no file there, "English" is taken if it has one, else the first
    // language; with no files at all nothing changes.
    void SetFolder(const std::string& folder);
    const std::string& Folder() const { return folder_; }

    // The languages found, ordered by name without regard to letter case.
    const std::vector<std::string>& Languages() const { return languages_; }
    const std::string& CurrentLanguage() const { return current_; }

    // Puts the language in force and translates every window at once. A name without a file in
    // the folder (letter case aside), or a file that cannot be read, changes nothing: false.
    bool SetCurrentLanguage(const std::string& name);

  private:
    friend class Translator;
    void Attach(Translator* translator);
    void Detach(Translator* translator);
    std::string PathOf(const std::string& language) const;

    std::string folder_;
    std::vector<std::string> languages_;
    std::string current_;
    LngFile texts_;
    std::vector<Translator*> translators_;
};

// Binds one window to the manager for the window's lifetime; the window is translated to the
// language in force at once and at every change.
class Translator {
  public:
    Translator(LanguageManager& manager, FormModel& form);
    ~Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    void Translate(const LngFile& texts);

  private:
    friend class LanguageManager;
    LanguageManager* manager_;
    FormModel& form_;
    std::map<std::string, std::string> formTexts_;  // key -> the form's own text now
};
