#pragma once
// Letting the program's own windows go on while a handler waits: timers fire and windows paint
// between the handler's steps, as they do inside a modal window.

class MessagePump {
  public:
    virtual ~MessagePump() = default;
    // Handles the messages that arrive during the next ms milliseconds, then returns true. When
    // the program is asked to end meanwhile, the request is put back for the main loop and the
    // result is false at once: the caller should give up what it was waiting for.
    virtual bool Turn(unsigned ms) = 0;
};
