#pragma once

#include "platform/file_descriptor.h"

namespace platform {

// One thread sleeps on it, and any thread may set the time of its waking without waking it.
class TAlarm {
public:
    // Raises EOutOfResources.
    TAlarm();

    // Replaces the time that was set before, also one that has come and was not yet waited for.
    void Set(int milliseconds) const;

    void Wait() const;

private:
    TFileDescriptor Timer_;
};

}  // namespace platform
