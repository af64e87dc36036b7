#pragma once

#include <optional>
#include <string>

#include <httplib.h>

#include "tests/e2e/driver/process.h"

namespace tests {

// The real lobby site, on a free port of this computer.
class TRunningSite {
public:
    TRunningSite();

    // Such as "127.0.0.1:40123".
    const std::string& Authority() const { return Authority_; }

    httplib::Client Visitor() const { return httplib::Client("http://" + Authority_); }

    int ProcessId() const { return Program_->Id(); }

    // The markup of the lobby's list.
    std::string Lobby(int page = 1) const;

    // The status of a new battle's form, sent from another address of this computer.
    int OpenBattleFrom(const std::string& address) const;

private:
    std::optional<TProcess> Program_;
    std::string Authority_;
};

}  // namespace tests
