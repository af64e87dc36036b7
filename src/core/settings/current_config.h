#pragma once

#include <memory>
#include <string>

#include "core/settings/config.h"

namespace core {

// The settings of the player who is logged in. The login and the dialogs replace them, so keep a
// reference to this holder, never to the settings.
class TCurrentConfig {
public:
    bool LoggedIn() const { return Config_ != nullptr; }

    // Both raise before the login.
    TConfig2& operator*() const;
    TConfig2* operator->() const { return &**this; }
    TPlayerConfigInfo& Player() const { return (**this).General.Player; }

    void Replace(std::unique_ptr<TConfig2> config) { Config_ = std::move(config); }
    void CreateNewPlayerConfig(std::string name, std::string password);

private:
    std::unique_ptr<TConfig2> Config_;
};

}  // namespace core
