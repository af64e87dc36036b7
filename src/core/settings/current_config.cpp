/*
 * Hands out the held settings only while there are some, and starts a new player from
 * NewPlayerConfig, which destroys the settings held before.
 */
#include "core/settings/current_config.h"

#include <utility>

#include "platform/errors.h"

namespace core {

TConfig2& TCurrentConfig::operator*() const {
    platform::Assert(LoggedIn(), "No player is logged in", "PlyerCfg");
    return *Config_;
}

void TCurrentConfig::CreateNewPlayerConfig(std::string name, std::string password) {
    Config_ = NewPlayerConfig();
    Config_->General.Player.Name = std::move(name);
    Config_->General.Player.Password = std::move(password);
}

}  // namespace core
