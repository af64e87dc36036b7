#pragma once

#include <memory>

#include "core/board/board_resources.h"
#include "core/game/game.h"
#include "core/game/game_context.h"
#include "core/settings/current_config.h"
#include "core/styles/current_style.h"
#include "core/weapons/weapon_storage.h"

namespace core {

// The program's single objects, built in order. It is made before the login; the game follows once
// a player is logged in, a style is selected and the main window exists.
class TCore final : private media::DSoundSource {
public:
    // Raises EStartUpFailed, after telling the user, when the game cannot run here.
    explicit TCore(const TCoreServices& services);
    TCore(const TCore&) = delete;
    TCore& operator=(const TCore&) = delete;
    ~TCore() override;

    const TCoreServices& Services() const { return Services_; }
    TCurrentConfig& CurrentConfig() { return CurrentConfig_; }
    TCurrentStyle& CurrentStyle() { return CurrentStyle_; }
    TBoardResources& Resources() { return Resources_; }
    TWeaponStorage& WeaponStorage() { return WeaponStorage_; }

    TGame& CreateGame(const TShellServices& shell);

    // Before anything of the game's TShellServices is destroyed. A network battle is stopped.
    void FreeGame();

    bool HasGame() const { return Game_ != nullptr; }
    TGame& Game() const;

private:
    media::TSoundInfo GetSoundInfo(int source, int number) const override;
    std::shared_ptr<const platform::TResourceLibrary> SoundLibrary(bool fromStyle) const override;
    bool IsSwitchedOn(media::TSoundKind kind) const override;
    bool HasOneBoard() const override;

    TCoreServices Services_;
    TCurrentConfig CurrentConfig_;
    TCurrentStyle CurrentStyle_;
    TBoardResources Resources_{CurrentStyle_};
    TWeaponStorage WeaponStorage_{Resources_};
    std::unique_ptr<TGame> Game_;
};

}  // namespace core
