#pragma once
// A message loop that takes no time: counts the turns and the time asked for, runs what the
// test scripted for each turn (a timer tick, a window appearing) and can report the program's
// end at a given turn.

#include <functional>

#include "platform/os/message_pump.h"

class FakeMessagePump : public MessagePump {
  public:
    bool Turn(unsigned ms) override {
        ++turns;
        waitedMs += ms;
        if (onTurn) onTurn(turns);
        return quitAtTurn == 0 || turns < quitAtTurn;
    }

    int turns = 0;
    unsigned long waitedMs = 0;
    int quitAtTurn = 0;  // 0: never
    std::function<void(int turn)> onTurn;
};
