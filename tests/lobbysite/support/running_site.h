#pragma once

#include <optional>
#include <string>

#include <httplib.h>

#include "tests/e2e/driver/process.h"

namespace tests {

// What the site may hold resident under an attack, in kB. A sanitizer's shadow memory and
// quarantine are no part of the site as it ships; the looser cap still catches memory that grows
// with the attack.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr long kSiteMemoryCap = 256 * 1024;
#else
constexpr long kSiteMemoryCap = 64 * 1024;
#endif

// The real lobby site, on a free port of this computer.
class TRunningSite {
public:
    TRunningSite();

    // Such as "127.0.0.1:40123".
    const std::string& Authority() const { return Authority_; }

    httplib::Client Visitor() const { return httplib::Client("http://" + Authority_); }

    int ProcessId() const { return Program_->Id(); }

    // The most that the site has had resident so far, in kB.
    long PeakMemory() const;

    // The markup of the lobby's list.
    std::string Lobby(int page = 1) const;

    // The status of a new battle's form, sent from another address of this computer.
    int OpenBattleFrom(const std::string& address) const;

private:
    std::optional<TProcess> Program_;
    std::string Authority_;
};

}  // namespace tests
