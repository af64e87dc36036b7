/*
 * Takes termination signals from a descriptor in Qt's event loop, so the callback runs as ordinary
 * code and not inside a signal handler.
 */
#include "platform/desktop/termination_signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include <QSocketNotifier>

namespace platform {
namespace {

int DivertSignals() {
    sigset_t requests;
    sigemptyset(&requests);
    for (const int request : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&requests, request);
    }
    const int descriptor = signalfd(-1, &requests, SFD_CLOEXEC | SFD_NONBLOCK);
    // Without a descriptor the signals stay unblocked and still end the process. Threads started
    // later inherit this mask.
    if (descriptor >= 0) {
        pthread_sigmask(SIG_BLOCK, &requests, nullptr);
    }
    return descriptor;
}

}  // namespace

TTerminationSignals::TTerminationSignals() : Signals_(DivertSignals()) {}

void TTerminationSignals::Watch(QObject& context, std::function<void()> requested) {
    if (!Signals_.IsOpen()) {
        return;
    }
    const int descriptor = Signals_.Number();
    // The context owns the notifier, which therefore goes when it does.
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, &context);
    QObject::connect(notifier, &QSocketNotifier::activated, &context,
                     [descriptor, requested = std::move(requested)] {
                         signalfd_siginfo request{};
                         // Reading takes the request off the descriptor; otherwise it would stay
                         // readable and the notifier would fire again and again.
                         if (read(descriptor, &request, sizeof request) > 0) {
                             requested();
                         }
                     });
}

}  // namespace platform
