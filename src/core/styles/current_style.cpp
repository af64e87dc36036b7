/*
 * Opens the main libraries at start-up, then holds one selected style at a time and serves its
 * pictures, strings and sounds. SelectStyle drops the old style before it loads another, and most
 * accessors need a selected style, which Loaded checks. A styled name gets the style's name and
 * the resolution suffix in front, and frame images are cached under that full name. A failure at
 * start-up ends in EStartUpFailed, while a failed style ends in ELoadStyleError with none
 * selected.
 */
#include "core/styles/current_style.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

namespace core {
namespace {

using platform::TResourceKind;

constexpr int kMinBitsPerPixel = 8;
constexpr int kExitTooFewColours = 1;
constexpr int kExitNoMainLibrary = 2;
// The string in the main library that SelectStyle fills with the module's file name and the
// style's name.
constexpr int kLoadStyleErrorFormat = 50;
constexpr size_t kMaxStringLength = 299;

// Sounds 1, 2 and 3 of every style, from the main sound library.
constexpr std::array<std::string_view, 3> kCommonSounds{"LineCompleted", "PieceDroped",
                                                        "ExceptionalEvent"};

// Shows the message before it raises. It does not return, so the constructor may rely on the check
// after the call.
[[noreturn]] void FailStartUp(platform::TMessageBoxes& messages, const std::string& text,
                              int exitCode) {
    messages.Show(platform::TMessageKind::Error, text);
    throw EStartUpFailed(text, exitCode);
}

// Null when the library holds none that can be read.
std::shared_ptr<const media::TMixTable> ReadMixTable(const platform::TResourceLibrary& library) {
    // A failure is an ordinary outcome here: SharedMixTable then makes a table from the
    // background's colours.
    try {
        platform::TByteReader stream(library.Load(TResourceKind::RcData, "MixTable"));
        media::TFxPalette palette;
        palette.LoadFromStream(stream);
        return palette.MixTable();
    } catch (const platform::EError&) {
        return nullptr;
    }
}

// The format comes from a file, so it is never handed to printf.
std::string FillFormat(std::string format, std::initializer_list<std::string_view> arguments) {
    size_t at = 0;
    for (const std::string_view argument : arguments) {
        // npos is the largest size_t, so the smaller result is the nearer placeholder, or npos
        // when neither kind is left. Arguments left over are then dropped.
        at = std::min(format.find("%s", at), format.find("%d", at));
        if (at == std::string::npos) {
            break;
        }
        format.replace(at, 2, argument);
        // Goes past the inserted text, so that a placeholder inside an argument is left alone.
        // Filling "%s, %d" with "a%d" and "7" gives "a%d, 7".
        at += argument.size();
    }
    return format;
}

}  // namespace

TCurrentStyle::TCurrentStyle(const platform::TResourceFolder& libraries,
                             const platform::TDisplay& display, platform::TMessageBoxes& messages,
                             media::TSoundManager& sounds)
    : Libraries_(libraries), Display_(display), Sounds_(sounds), Metrics_(display.ScreenSize()) {
    if (display.BitsPerPixel() < kMinBitsPerPixel) {
        FailStartUp(messages,
                    "This program needs 256 colors to run. Gravok Fracas will not run this time",
                    kExitTooFewColours);
    }
    MainResModule_ = libraries.Open("MGravok.Dll");
    if (!MainResModule_) {
        FailStartUp(messages,
                    "An error occurred trying to load the main Gravok Fracas library, MGravok.dll. "
                    "Gravok Fracas will not run this time.",
                    kExitNoMainLibrary);
    }
    // Unlike the main library, this one may be missing: the program then runs with its sounds off.
    SoundResModule_ = libraries.OpenOptional("MGravokSnd.Dll");
    Sounds_.SetEnabled(SoundResModule_ != nullptr);
}

std::shared_ptr<const platform::TResourceLibrary> TCurrentStyle::SoundLibrary(
    bool fromStyle) const {
    // Without a selected style this gives null, where Loaded would raise.
    if (!fromStyle) {
        return SoundResModule_;
    }
    return Selected() ? Loaded_->SoundModule : nullptr;
}

// Tells only that the file exists. Loading it can still fail.
bool TCurrentStyle::IsAvailable(TStyleId style) const {
    return Libraries_.Exists(StyleFacts(style).StyleModuleName);
}

bool TCurrentStyle::IsCurrentStyle(TStyleId style) const {
    return Selected() && Loaded_->Style.Id == style;
}

void TCurrentStyle::SelectStyle(TStyleId style, bool load) {
    // Nothing to do when the style to load is already current, or the style to drop is not.
    // Dropping some other style thus leaves the current one in place.
    if (IsCurrentStyle(style) == load) {
        return;
    }
    Loaded_.reset();
    if (!load) {
        return;
    }
    const TStyleFacts& facts = StyleFacts(style);
    if (!TryToLoad(GetStyle(style))) {
        // TryToLoad may leave a half-filled style behind, which must not count as selected.
        Loaded_.reset();
        throw ELoadStyleError(
            FormatString(kLoadStyleErrorFormat, {facts.StyleModuleName, facts.Name}));
    }
    Loaded_->SoundModule = Libraries_.OpenOptional(facts.SoundModuleName);
    // Sounds need both libraries, the style's and the common one. A style without its own still
    // loads, but silently.
    Sounds_.SetEnabled(Loaded_->SoundModule && SoundResModule_);
}

// Reads everything that a stylist is made of, so that making one cannot fail afterwards.
bool TCurrentStyle::TryToLoad(const TStyle& style) {
    auto library = Libraries_.Open(style.Facts().StyleModuleName);
    if (!library) {
        return false;
    }
    // Set before the pictures are read, because LoadBackground, GetLayout and GetFrameImage all
    // reach the style through Loaded.
    Loaded_ = std::make_unique<TLoadedStyle>(
        TLoadedStyle{.Style = style, .StyleModule = std::move(library)});
    try {
        Loaded_->Background = LoadBackground();
        for (size_t side = 0; side < kBullHeads.size(); ++side) {
            if (GetLayout().Sides[side].BullHead) {
                // Called only to fill the cache, so that a bullhead picture that cannot be read
                // fails the selection and not a later request.
                GetFrameImage(kBullHeads[side], true);
            }
        }
        return true;
    } catch (const platform::EError&) {
        return false;
    }
}

std::shared_ptr<const media::TSpeedBitmap> TCurrentStyle::LoadBackground() const {
    platform::TByteReader stream(GetBitmap("Back", true));
    auto background = std::make_shared<media::TSpeedBitmap>();
    background->LoadFromStream(stream);
    // The stream reads from the library's bytes, so the release waits until the bitmap has been
    // loaded.
    Module(true).ReleaseMemory();
    // The background must have 8 bits per pixel and cover the window; a larger one passes.
    // TryToLoad turns the exception into false.
    if (background->BitCount() != 8 || background->Width() < Metrics_.Window.Width ||
        background->Height() < Metrics_.Window.Height) {
        throw platform::EReadError();
    }
    background->SetTopDown(true);
    background->SetIdentityPalette(true, Display_);
    return background;
}

TCurrentStyle::TLoadedStyle& TCurrentStyle::Loaded() const {
    platform::Assert(Selected(), "No style is selected", "Stylist");
    return *Loaded_;
}

const TStyle& TCurrentStyle::Style() const {
    return Loaded().Style;
}

const TStyleLayout& TCurrentStyle::GetLayout() const {
    return StyleLayout(Style().Id, Metrics_.WindowSize);
}

std::string TCurrentStyle::GetResourcePrefix() const {
    return std::string(Style().Name()).append(Metrics_.ResolutionSuffix);
}

std::shared_ptr<const media::TSpeedBitmap> TCurrentStyle::Background() const {
    return Loaded().Background;
}

std::shared_ptr<const media::TMixTable> TCurrentStyle::SharedMixTable() {
    TLoadedStyle& loaded = Loaded();
    // Made at the first request and kept with the style. The table in the style's own library
    // comes before one computed from the background.
    if (!loaded.MixTable) {
        loaded.MixTable = ReadMixTable(*loaded.StyleModule);
    }
    if (!loaded.MixTable) {
        media::TFxPalette palette(loaded.Background->ColorTable());
        palette.CreateMixTable();
        loaded.MixTable = palette.MixTable();
    }
    return loaded.MixTable;
}

std::string TCurrentStyle::FullName(std::string_view name, bool styled) const {
    return (styled ? GetResourcePrefix() : std::string()).append(name);
}

const platform::TResourceLibrary& TCurrentStyle::Module(bool styled) const {
    return styled ? *Loaded().StyleModule : *MainResModule_;
}

const media::TFrameImage& TCurrentStyle::GetFrameImage(std::string_view name, bool styled) {
    // The full name carries the style's prefix, so pictures of different styles can share one
    // cache.
    const std::string fullName = FullName(name, styled);
    if (const media::TFrameImage* cached = PictureCache_.Find(fullName)) {
        return *cached;
    }
    platform::TByteReader stream(Module(styled).Load(TResourceKind::RcData, fullName));
    auto image = media::TFrameImage::CreateFromStream(stream);
    Module(styled).ReleaseMemory();
    // Checked before the picture enters the cache, so each cached picture has at least one frame.
    if (image->FrameCount() == 0) {
        throw platform::EReadError();
    }
    return PictureCache_.Add(fullName, std::move(image));
}

platform::TByteView TCurrentStyle::GetBitmap(std::string_view name, bool styled) const {
    return Module(styled).Load(TResourceKind::Bitmap, FullName(name, styled));
}

platform::TByteView TCurrentStyle::GetIcon(std::string_view name, bool styled) const {
    // Styled icons come from the main library too; the style changes only the name.
    const auto icon = MainResModule_->Find(TResourceKind::Icon, FullName(name, styled));
    if (!icon) {
        throw platform::EOutOfResources("System out of resources");
    }
    return *icon;
}

// Cuts by characters to kMaxStringLength, before FormatString puts in any arguments, so a filled
// text may be longer.
std::string TCurrentStyle::LoadString(int id) const {
    return std::string(platform::CutToCharacters(MainResModule_->LoadString(id), kMaxStringLength));
}

std::string TCurrentStyle::FormatString(int id,
                                        std::initializer_list<std::string_view> arguments) const {
    return FillFormat(LoadString(id), arguments);
}

void TCurrentStyle::RegisterSounds() {
    for (const std::string_view name : kCommonSounds) {
        Sounds_.LoadSound(name, false);
    }
    // A style without a background sound has an empty name here, and nothing more is loaded.
    if (!Style().BackgroundSound.empty()) {
        Sounds_.LoadSound(Style().BackgroundSound, true);
    }
}

// Takes the background sound's name from the selected style, so it has to run before another style
// is selected.
void TCurrentStyle::UnregisterSounds() {
    for (const std::string_view name : kCommonSounds) {
        Sounds_.UnloadSound(name);
    }
    Sounds_.UnloadSound(Style().BackgroundSound);
}

media::TSoundInfo TCurrentStyle::GetSoundInfo(int number) const {
    if (number == kBackgroundSoundNumber) {
        return {std::string(Style().BackgroundSound), true, media::TSoundKind::Music};
    }
    // Sound numbers start at 1 and the array at 0: number 1 gives LineCompleted and 3 gives
    // ExceptionalEvent. Numbers outside this range, apart from the background's, give an empty
    // info.
    if (number >= 1 && std::cmp_less_equal(number, kCommonSounds.size())) {
        return {std::string(kCommonSounds[number - 1]), false, media::TSoundKind::Effect};
    }
    return {};
}

}  // namespace core
