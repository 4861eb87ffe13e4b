#pragma once
// Marks a handler as running for as long as it runs, however it ends: a handler that lets
// waiting messages through ignores a second click of its button meanwhile.

class BusyMark {
  public:
    explicit BusyMark(bool& mark) : mark_(mark) { mark_ = true; }
    ~BusyMark() { mark_ = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

  private:
    bool& mark_;
};
