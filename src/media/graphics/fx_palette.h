#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "media/graphics/blit.h"
#include "media/graphics/fx_palette_task.h"
#include "media/graphics/palettes.h"
#include "platform/bytes.h"
#include "platform/colors.h"
#include "platform/display.h"
#include "platform/palette.h"

namespace media {

// A palette of 256 colours with fades, cycles and a table for see-through drawing.
class TFxPalette {
public:
    // Black, and without a handle until it is given colours.
    TFxPalette() = default;
    TFxPalette(const platform::TPalette& handle, const platform::TDisplay& display);
    explicit TFxPalette(std::span<const platform::TPaletteEntry> entries);
    explicit TFxPalette(std::span<const platform::TRgbQuad> quads);
    TFxPalette(const TFxPalette&) = delete;
    TFxPalette& operator=(const TFxPalette&) = delete;
    virtual ~TFxPalette() = default;

    // Takes the source's colours and borrows its mix table. Running effects end.
    void Assign(const TFxPalette& source);

    const TLogPalette& LogPalette() const { return LogPalette_; }
    const platform::TPaletteEntries& BaseColors() const { return BaseColors_; }
    const platform::TPalette* Handle() const { return Handle_ ? &*Handle_ : nullptr; }

    // Change sets the current colours; Assign also sets those that FadeIn and Restore return to.
    // `entries` begins with entry `start`, whereas `quads` is indexed by palette index.
    void ChangeLogEntries(int start, int count, std::span<const platform::TPaletteEntry> entries);
    void ChangeRgbEntries(int start, int count, std::span<const platform::TRgbQuad> quads);
    void AssignLogEntries(int start, int count, std::span<const platform::TPaletteEntry> entries);
    void AssignRgbEntries(int start, int count, std::span<const platform::TRgbQuad> quads);
    void Restore();
    void Blackout();
    int NearestIndex(platform::TColor color) const;

    void AssignHandle(platform::TPalette handle, const platform::TDisplay& display);
    void Update();
    void ReserveEntriesForAnimation(int start, int count, bool reserve);
    void ForceIdentity(const platform::TDisplay& display);

    // A table that was made or loaded here is owned; one that was set is only borrowed, and is not
    // saved. Either kind lives as long as any palette uses it.
    const std::shared_ptr<const TMixTable>& MixTable() const { return MixTable_; }
    bool OwnsMixTable() const { return OwnsMixTable_; }
    void SetMixTable(std::shared_ptr<const TMixTable> table);
    void CreateMixTable();

    // Effects advance by one step with each Animate. They reach the handle only in entries that
    // are reserved for animation.
    void Convert(const platform::TPaletteEntries& target, int start, int count, int steps);
    void Cycle(bool backwards, int start, int count, int step, int steps);
    void FadeIn(int start, int count, int steps);
    void FadeOut(int start, int count, int steps);
    void Animate();
    size_t TaskCount() const { return Tasks_.size(); }

    // Ends the effects and drops the mix table.
    void ReleaseTasks(bool freeHandle);

    // Makes an effect without starting it; null for an unknown kind. Only a conversion has a
    // target.
    virtual std::unique_ptr<TFxPaletteTask> NewTask(TPaletteTaskKind kind, int start, int count,
                                                    int steps, int step,
                                                    const platform::TPaletteEntries* target);

    void SaveToStream(platform::TByteWriter& stream) const;
    void LoadFromStream(platform::TByteReader& stream);
    void SaveToFile(const std::filesystem::path& path) const;
    void LoadFromFile(const std::filesystem::path& path);

private:
    friend class TFxPaletteTask;

    void RequireHandle(std::string_view operation) const;
    void StoreInHandle();
    void KeepAsBase(int start, int count);
    void AnimateHandle(int start, int count);
    void StartConversion(std::string_view operation, const platform::TPaletteEntries& target,
                         int start, int count, int steps);

    TLogPalette LogPalette_;
    platform::TPaletteEntries BaseColors_{};
    std::optional<platform::TPalette> Handle_;
    std::shared_ptr<const TMixTable> MixTable_;
    bool OwnsMixTable_ = false;
    std::vector<std::unique_ptr<TFxPaletteTask>> Tasks_;
};

}  // namespace media
