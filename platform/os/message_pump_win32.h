#pragma once

#include <windows.h>

#include "platform/os/message_pump.h"

// Dispatches the thread's messages until the time is up, sleeping only until the next message.
class Win32MessagePump : public MessagePump {
  public:
    bool Turn(unsigned ms) override;
};

// What the program's own message loop does with a message before dispatching it (the keys of
// its windows); true when the message was taken. The pump asks it too.
void SetPumpMessageFilter(bool (*filter)(const MSG& message));
