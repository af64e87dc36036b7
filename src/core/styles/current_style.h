#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/board/board_style.h"
#include "core/styles/display_metrics.h"
#include "core/styles/style.h"
#include "core/tables/style_layout.h"
#include "media/containers/string_map.h"
#include "media/graphics/speed_bitmap.h"
#include "media/sound/sound_manager.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/message_boxes.h"
#include "platform/resource_library.h"

namespace core {

// The user has been told why; the program is to end with the exit code.
struct EStartUpFailed : platform::EError {
    EStartUpFailed(const std::string& message, int exitCode)
        : EError(message), ExitCode(exitCode) {}

    int ExitCode;
};

struct ELoadStyleError : platform::EError {
    using EError::EError;
};

constexpr int kBackgroundSoundNumber = 21;

// The resource libraries and the style that the game is shown in. A styled name is looked up with
// the style's prefix, and needs a selected style.
class TCurrentStyle final : public TBoardStyle {
public:
    // Checks the screen, opens the main libraries and chooses the window's size. Raises
    // EStartUpFailed.
    TCurrentStyle(const platform::TResourceFolder& libraries, const platform::TDisplay& display,
                  platform::TMessageBoxes& messages, media::TSoundManager& sounds);

    const platform::TDisplay& Display() const { return Display_; }
    const TDisplayMetrics& Metrics() const { return Metrics_; }
    const platform::TResourceLibrary& MainLibrary() const { return *MainResModule_; }

    // The style's or the main one; null when it is missing.
    std::shared_ptr<const platform::TResourceLibrary> SoundLibrary(bool fromStyle) const;

    // Whether the style's picture library lies beside the program.
    bool IsAvailable(TStyleId style) const;

    bool Selected() const { return Loaded_ != nullptr; }
    bool IsCurrentStyle(TStyleId style) const;

    // Loads the style's libraries, or releases them. A missing or damaged library raises
    // ELoadStyleError and leaves no style selected. A game then needs its RecreateStylist.
    void SelectStyle(TStyleId style, bool load = true);

    // These raise while no style is selected.
    const TStyle& Style() const;
    TStyleId GetStyleIndex() const override { return Style().Id; }
    const TStyleLayout& GetLayout() const;
    std::string GetResourcePrefix() const;
    std::shared_ptr<const media::TSpeedBitmap> Background() const;

    // One for all panels. It is computed when the library holds none that can be read.
    std::shared_ptr<const media::TMixTable> SharedMixTable();

    // Valid until ResetCaches.
    const media::TFrameImage& GetFrameImage(std::string_view name, bool styled) override;
    void ResetCaches() { PictureCache_.Clear(); }

    // The bytes of a BMP file, valid until the style changes. Raises EResourceNotFound.
    platform::TByteView GetBitmap(std::string_view name, bool styled) const;

    // The bytes of a PNG file, always from the main library. Raises EOutOfResources.
    platform::TByteView GetIcon(std::string_view name, bool styled) const;

    std::string LoadString(int id) const override;

    // The string with each %s or %d replaced by the next argument.
    std::string FormatString(int id, std::initializer_list<std::string_view> arguments) const;

    void RegisterSounds();
    void UnregisterSounds();
    media::TSoundInfo GetSoundInfo(int number) const;

private:
    struct TLoadedStyle {
        const TStyle& Style;
        std::unique_ptr<platform::TResourceLibrary> StyleModule;
        std::shared_ptr<const platform::TResourceLibrary> SoundModule{};
        std::shared_ptr<const media::TSpeedBitmap> Background{};
        std::shared_ptr<const media::TMixTable> MixTable{};
    };

    TLoadedStyle& Loaded() const;
    bool TryToLoad(const TStyle& style);
    std::shared_ptr<const media::TSpeedBitmap> LoadBackground() const;
    std::string FullName(std::string_view name, bool styled) const;
    const platform::TResourceLibrary& Module(bool styled) const;

    const platform::TResourceFolder& Libraries_;
    const platform::TDisplay& Display_;
    media::TSoundManager& Sounds_;
    TDisplayMetrics Metrics_;
    std::unique_ptr<platform::TResourceLibrary> MainResModule_;
    std::shared_ptr<const platform::TResourceLibrary> SoundResModule_;
    std::unique_ptr<TLoadedStyle> Loaded_;
    media::TMapStringToObject<media::TFrameImage> PictureCache_;
};

}  // namespace core
