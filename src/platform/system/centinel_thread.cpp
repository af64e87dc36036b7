/*
 * Runs a thread that turns each successful wait on the event into a post to the main thread.
 */
#include "platform/system/centinel_thread.h"

#include <utility>

namespace platform {

TCentinelThread::TCentinelThread(TNamedEvent& event, TMainThread& mainThread,
                                 std::function<void()> signalled)
    : Mailbox_(mainThread),
      Thread_([this, &event, signalled = std::move(signalled)](const std::stop_token& stop) {
          // Mailbox_ is declared before Thread_, so it exists when the loop starts and outlasts
          // the join in the jthread's destructor.
          while (event.Wait(stop)) {
              Mailbox_.Post(signalled);
          }
      }) {}

}  // namespace platform
