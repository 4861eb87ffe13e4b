#pragma once

#include "platform/os/message_pump.h"

// Dispatches the thread's messages until the time is up, sleeping only until the next message.
class Win32MessagePump : public MessagePump {
  public:
    bool Turn(unsigned ms) override;
};
