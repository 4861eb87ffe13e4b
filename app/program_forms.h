#pragma once
// The program's windows, each made once at start and kept until the process ends, reachable by
// name from every window as the program's handlers expect.

#include <memory>

// Complete, so that a window given as a FormModel compares with it.
#include "gamelog/log_checker_window.h"

class FormModel;
class TForm1;
class TSearchForm;
class TForm4;
class TTweakForm1;

extern TForm1* Form1;            // main window
extern TSearchForm* SearchForm;  // "Please wait" during an address search
extern TForm3* Form3;            // log checker
extern TForm4* Form4;            // settings window
extern TTweakForm1* TweakForm1;  // online match setup

// Owns the windows; releasing it clears the names above.
class ProgramForms {
  public:
    ProgramForms();
    ~ProgramForms();
    ProgramForms(const ProgramForms&) = delete;
    ProgramForms& operator=(const ProgramForms&) = delete;

  private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TSearchForm> searchForm_;
    std::unique_ptr<CheckLogReader> logReader_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TTweakForm1> tweakForm1_;
};

inline constexpr char kInstanceMutexName[] = "NHL09_Puckwarden";

// The start of the process: when another instance holds the single-instance mutex, nullptr
// (the caller ends silently); otherwise the mutex is kept in MainState().InstanceMutex and the
// windows are made in their order, the main window's FormCreate included.
std::unique_ptr<ProgramForms> StartProgram();
