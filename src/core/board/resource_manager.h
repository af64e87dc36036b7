#pragma once

#include <array>
#include <memory>

#include "core/board/board_style.h"
#include "core/board/pieces/block.h"
#include "core/board/pieces/unit.h"
#include "core/events/handler_event.h"
#include "core/tables/style_facts.h"
#include "media/sound/sound_manager.h"
#include "platform/errors.h"

namespace core {

struct EResourceManagerFail : platform::EError {
    using EError::EError;
};

// The pictures and sounds of one kind of weapon in one style.
class TResourceLoader {
public:
    virtual ~TResourceLoader() = default;

    virtual void LoadImages(TUnitList& /*units*/, TBlockList& /*blocks*/) {}
    virtual void LoadSounds() {}

    // Must not raise.
    virtual void UnloadSounds() {}

    // Without a name for a number that means nothing to this loader.
    virtual media::TSoundInfo GetSoundInfo(int /*number*/) const { return {}; }
};

// The loaders by kind, which is a weapon's id, and by style. Requests go to the current style's.
class TResourceManager {
public:
    TResourceManager(const TBoardStyle& style, TUnitList& units, TBlockList& blocks)
        : Style_(style), Units_(units), Blocks_(blocks) {}

    // Raises EResourceManagerFail when the place is taken.
    void Register(TWeaponId kind, TStyleId style, std::unique_ptr<TResourceLoader> loader);

    // Defines the kind's units and blocks. Raises EResourceManagerFail without a loader.
    void Load(TWeaponId kind);

    // A kind's sounds stay loaded until the last weapon that acquired them releases them.
    void Acquire(TWeaponId kind);
    void Release(TWeaponId kind);

    // Without a name when `kind` has no loader, or is no kind at all.
    media::TSoundInfo GetSoundInfo(int kind, int number) const;

private:
    struct TKind {
        std::array<std::unique_ptr<TResourceLoader>, kStyleIds.size()> Loaders;
        TResourceLoader* Acquired = nullptr;  // the style may change before the release
        int Users = 0;
    };

    TResourceLoader* CurrentLoader(TWeaponId kind) const;

    const TBoardStyle& Style_;
    TUnitList& Units_;
    TBlockList& Blocks_;
    std::array<TKind, kWeaponIdCount> Kinds_;
};

}  // namespace core
