/*
 * Builds the objects that outlive a single game, holds at most one game, and answers the sound
 * player's questions from the current style, the resources and the user's settings. It is
 * registered as the sound source from its constructor until its destructor has freed the game.
 */
#include "core/game/core.h"

#include "core/styles/style_loaders.h"

namespace core {

TCore::TCore(const TCoreServices& services)
    : Services_(services),
      CurrentStyle_(services.Libraries, services.Display, services.Messages, services.Sounds) {
    RegisterStyleLoaders(Resources_.ResourceManager, Services_.Sounds);
    Services_.Sounds.SetSource(this);
}

TCore::~TCore() {
    // The game refers to members of this object, so it goes while they all still exist.
    FreeGame();
    Services_.Sounds.SetSource(nullptr);
}

TGame& TCore::CreateGame(const TShellServices& shell) {
    FreeGame();
    Game_ = std::make_unique<TGame>(*this, shell);
    return *Game_;
}

// The network battle still finds the game here while it stops.
void TCore::FreeGame() {
    if (HasGame()) {
        Game_->LeaveNetwork();
        Game_.reset();
    }
}

TGame& TCore::Game() const {
    platform::Assert(HasGame(), "The game has not been created", "Core");
    return *Game_;
}

media::TSoundInfo TCore::GetSoundInfo(int source, int number) const {
    // Without a style no sound is described, not even one from another source.
    if (!CurrentStyle_.Selected()) {
        return {};
    }
    return source == media::kStyleSounds ? CurrentStyle_.GetSoundInfo(number)
                                         : Resources_.ResourceManager.GetSoundInfo(source, number);
}

std::shared_ptr<const platform::TResourceLibrary> TCore::SoundLibrary(bool fromStyle) const {
    return CurrentStyle_.SoundLibrary(fromStyle);
}

bool TCore::IsSwitchedOn(media::TSoundKind kind) const {
    // The settings are read only after a login; until then every kind of sound is off.
    if (!CurrentConfig_.LoggedIn()) {
        return false;
    }
    const TGeneralConfigInfo& general = CurrentConfig_->General;
    return (kind == media::TSoundKind::Music && general.Music) ||
           (kind == media::TSoundKind::Effect && general.SoundFX);
}

bool TCore::HasOneBoard() const {
    return HasGame() && Game_->Rules().OneBoard;
}

}  // namespace core
