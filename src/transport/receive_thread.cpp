/*
 * Runs a callback for each event of a connection on a separate thread, whose task has a future
 * that tells the destructor when the loop has ended.
 */
#include "transport/receive_thread.h"

#include <chrono>
#include <utility>

#include <pthread.h>

namespace transport {
namespace {

constexpr std::chrono::seconds kStopLimit{10};

void Receive(const std::stop_token& stop, TConnection& connection,
             const TReceiveThread::TDispatch& dispatch) {
    pthread_setname_np(pthread_self(), "GF receive");
    bool lost = false;
    try {
        while (const auto event = connection.NextEvent(stop)) {
            // Noted before the callback runs, so that one which throws on SessionLost is not given
            // a second report.
            lost = event->Kind == TEventKind::SessionLost;
            dispatch(*event);
        }
    } catch (...) {
        connection.Use([](TSession& session) { session.Abandon(); });
        if (!lost && !stop.stop_requested()) {
            dispatch({.Kind = TEventKind::SessionLost});
        }
    }
}

}  // namespace

TReceiveThread::TReceiveThread(std::shared_ptr<TConnection> connection, TDispatch dispatch) {
    // The task also swallows an exception out of the last report.
    std::packaged_task<void(std::stop_token)> task(
        [connection = std::move(connection), dispatch = std::move(dispatch)](
            const std::stop_token& stop) { Receive(stop, *connection, dispatch); });
    Finished_ = task.get_future();
    Thread_ = std::jthread(std::move(task));
}

TReceiveThread::~TReceiveThread() {
    Thread_.request_stop();
    // The receive thread cannot wait for itself. Once the future is ready, the jthread's own join
    // is brief; otherwise it would have no limit, hence the detach.
    if (Thread_.get_id() == std::this_thread::get_id() ||
        Finished_.wait_for(kStopLimit) != std::future_status::ready) {
        Thread_.detach();
    }
}

}  // namespace transport
