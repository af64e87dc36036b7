#pragma once

#include <functional>

#include "platform/file_descriptor.h"

class QObject;

namespace platform {

// Turns the requests to end the process (terminate, interrupt, hang-up) into calls on the main
// thread. It must be made before the process has a second thread, so before the application object.
class TTerminationSignals {
public:
    TTerminationSignals();

    // Reports for as long as `context` lives, a request that came earlier included.
    void Watch(QObject& context, std::function<void()> requested);

private:
    TFileDescriptor Signals_;
};

}  // namespace platform
