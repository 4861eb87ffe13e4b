#pragma once

#include "platform/os/message_pump.h"

// Lets the program's windows go on while a handler waits: the thread's messages are delivered
// as the message loops deliver them (the keys of our forms first), until the time is up,
// sleeping only until the next message.
class Win32MessagePump : public MessagePump {
  public:
    bool Turn(unsigned ms) override;
};
