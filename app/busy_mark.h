#pragma once
// Marks a routine as running for as long as it runs, however it ends, and then gives the mark
// back the value it had: a handler that lets waiting messages through ignores a second click of
// its button meanwhile, and the polling tick stays held off while a tick or a log load runs.

class BusyMark {
  public:
    explicit BusyMark(bool& mark) : mark_(mark), saved_(mark) { mark_ = true; }
    ~BusyMark() { mark_ = saved_; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

  private:
    bool& mark_;
    bool saved_;
};
