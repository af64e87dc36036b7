#include "transport/session/connection.h"

#include <exception>
#include <utility>

namespace transport {

TConnection::TConnection(std::unique_ptr<TEndpoint> endpoint)
    : Endpoint_(std::move(endpoint)), Session_(*Endpoint_, Clock_) {}

void TConnection::Create(TSessionDescription description) {
    Session_.Create(std::move(description));
    StartThread();
}

bool TConnection::Join(const TSessionKey& key, const TGuid& instance, TAddress host) {
    Session_.Join(key, instance, host);
    Endpoint_->Flush();
    StartThread();
    std::unique_lock lock(Mutex_);
    Changed_.wait(lock, [&] { return Session_.State() != TSessionState::Joining; });
    return Session_.State() == TSessionState::Open;
}

void TConnection::Use(const std::function<void(TSession&)>& action) {
    const std::scoped_lock lock(Mutex_);
    if (Endpoint_) {
        action(Session_);
        Endpoint_->Flush();
    }
}

std::optional<TSessionEvent> TConnection::NextEvent(const std::stop_token& stop) {
    std::unique_lock lock(Mutex_);
    Changed_.wait(lock, stop, [&] { return Session_.Events().Count() > 0; });
    return stop.stop_requested() ? std::nullopt : Session_.Events().Pop();
}

void TConnection::Close() {
    Thread_ = {};
    std::unique_lock lock(Mutex_);
    const std::unique_ptr<TEndpoint> endpoint = std::move(Endpoint_);
    lock.unlock();
    endpoint->Leave(Clock_);
}

void TConnection::StartThread() {
    Thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void TConnection::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        Endpoint_->Wait();
        const std::scoped_lock lock(Mutex_);
        const TSessionState before = Session_.State();
        try {
            Endpoint_->Pump(Session_);
            Session_.Tick();
        } catch (const std::exception&) {
            Session_.Abandon();
        }
        if (Session_.State() != before || Session_.Events().Count() > 0) {
            Changed_.notify_all();
        }
    }
}

}  // namespace transport
