/*
 * Shows an animation from a palette buffer and moves it on with a timer, either the one shared
 * through the context or its own. A tick leads to FramePlayed, which decodes a frame, asks for a
 * repaint of what changed and raises the events; paintEvent later draws the buffer. A change of
 * pause or delay must go through UpdateTimer to reach the timer. Colours set by the user are
 * locked, so that ChangeColors keeps them when the animation brings new ones.
 */
#include "media/controls/anim_player.h"

#include <algorithm>
#include <utility>

#include <QPainter>

#include "media/animation/color_spaces.h"
#include "media/animation/fli_decoder.h"
#include "platform/desktop/images.h"
#include "platform/errors.h"

namespace media {
namespace {

using platform::kPaletteSize;

constexpr QSize kEmptySize(60, 60);

platform::TColor ToColor(const QColor& color) {
    return platform::MakeColor(color.red(), color.green(), color.blue());
}

void Notify(const std::function<void()>& event) {
    if (event) {
        event();
    }
}

void CheckEntries(int start, int count) {
    // Subtracting from kPaletteSize, rather than adding start and count, keeps a huge count from
    // overflowing.
    platform::Assert(start >= 0 && count >= 0 && count <= kPaletteSize - start,
                     "Bad palette entry in AnimPlayer.TAnimPlayer!!", "AnimPlayer");
}

}  // namespace

TAnimContext::TAnimContext(TTickerFactory& tickers, const platform::TDisplay& display)
    : Tickers(tickers),
      Display(display),
      SharedTimer(std::make_shared<TSharedTimer>(tickers, kTimerResolution)) {}

TAnimPlayer::TAnimPlayer(TAnimContext context, QWidget* parent)
    : QWidget(parent), Context_(std::move(context)) {
    resize(kEmptySize);
    UpdateBounds();
    StartTimer(true);
}

TAnimPlayer::~TAnimPlayer() {
    // The shared timer's callbacks hold `this`, so they must be gone before the player is.
    StopTimer();
}

void TAnimPlayer::LoadFromBytes(platform::TByteView bytes) {
    LoadFromStream(OpenMemoryStream(bytes));
}

void TAnimPlayer::SetFilename(const std::filesystem::path& name) {
    if (name.empty()) {
        Unload();
        return;
    }
    std::filesystem::path kept = name;  // `name` may be Filename(), which loading clears
    LoadFromStream(OpenFileStream(kept));
    // A failure on the first frame may have unloaded the animation again, and an empty player
    // keeps no filename.
    if (!IsEmpty()) {
        Filename_ = std::move(kept);
    }
}

void TAnimPlayer::Unload() {
    Filename_.clear();
    Buffer_.TakeDIB(nullptr);
    UpdateTimer(false);
    UpdateBounds();
}

void TAnimPlayer::SetRange(int first, int last) {
    SetStartingFrame(first);
    SetEndingFrame(last);
}

void TAnimPlayer::Reset() {
    // Read first, because the seek to frame 1 moves the position.
    const int frame = CurrentFrame();
    SeekFrame(1);
    SeekFrame(frame);
}

void TAnimPlayer::SetPaused(bool paused) {
    Paused_ = paused;
    UpdateTimer(false);
}

void TAnimPlayer::SetFrameDelay(int milliseconds) {
    // A delay set by hand ends the automatic one. It is at least 1 ms, and the timer must be told,
    // as it has worked out its period from the old value.
    AutoDelay_ = false;
    FrameDelay_ = std::max(milliseconds, 1);
    UpdateTimer(true);
}

void TAnimPlayer::SetAutoDelay(bool value) {
    // SetFrameDelay clears AutoDelay_, so the flag is stored after it. While nothing is loaded the
    // delay stays as it is, and AnimationLoaded calls this again to fetch the natural one.
    SetFrameDelay(value && !IsEmpty() ? NaturalDelay() : FrameDelay_);
    AutoDelay_ = value;
}

void TAnimPlayer::SetShareTimer(bool value) {
    if (value != ShareTimer()) {
        StopTimer();
        StartTimer(value);
    }
}

void TAnimPlayer::SetAutoSize(bool value) {
    AutoSize_ = value;
    UpdateBounds();
}

void TAnimPlayer::SetCenter(bool value) {
    Center_ = value;
    UpdateBounds();
}

void TAnimPlayer::SetStretch(bool value) {
    Stretch_ = value;
    UpdateBounds();
}

void TAnimPlayer::SetUseIdentityPalette(bool value) {
    UseIdentityPalette_ = value;
    Buffer_.SetIdentityPalette(value, Context_.Display);
    update();
}

QRect TAnimPlayer::DestRect() const {
    if (Stretch_ && !IsEmpty()) {
        return rect();
    }
    const QSize animation(Buffer_.Width(), Buffer_.Height());
    // Centred, a 60x40 animation in a 100x80 widget starts at (20, 20). If the animation is the
    // larger, the offset is negative and both edges are cut off alike.
    const QSize spare = Center_ ? size() - animation : QSize(0, 0);
    return {QPoint(spare.width() / 2, spare.height() / 2), animation};
}

platform::TRgbQuad TAnimPlayer::GetPaletteEntry(int index) const {
    CheckEntries(index, 1);
    return Colors()[index];
}

void TAnimPlayer::SetPaletteEntry(int index, const QColor& color) {
    CheckEntries(index, 1);
    if (!IsEmpty()) {
        // From now on ChangeColors leaves this entry alone, until CreateBuffer resets the locks.
        LockedEntries_.set(index);
        platform::TColorTable colors = Colors();
        colors[index] = platform::ToQuad(ToColor(color));
        StoreColors(colors);
    }
}

void TAnimPlayer::TintColors(int start, int count, const QColor& referenceColor,
                             const QColor& tintColor) {
    platform::Assert(!IsEmpty(), "Empty buffer in AnimPlayer.TAnimPlayer.TintColors!!",
                     "AnimPlayer");
    CheckEntries(start, count);
    for (int index = start; index < start + count; ++index) {
        LockedEntries_.set(index);
    }
    platform::TColorTable colors = Colors();
    TintPalette(start, count, colors, ToColor(referenceColor), ToColor(tintColor));
    StoreColors(colors);
}

QSize TAnimPlayer::sizeHint() const {
    return IsEmpty() ? kEmptySize : QSize(Buffer_.Width(), Buffer_.Height());
}

const TDibSection& TAnimPlayer::CreateBuffer(platform::TSize size) {
    // Locks belong to the former animation's palette. The negative height below asks for a
    // top-down bitmap.
    LockedEntries_.reset();
    Buffer_.SetSize(size.Width, -size.Height, 8);
    Buffer_.SetIdentityPalette(UseIdentityPalette_, Context_.Display);
    return Buffer_.Handle();
}

void TAnimPlayer::AnimationLoaded() {
    SetAutoDelay(AutoDelay_);
    UpdateBounds();
    // Shows the first frame at once instead of waiting for a tick; it raises the same events and
    // counts towards FramesToNotify_ too.
    FramePlayed();
}

void TAnimPlayer::ChangeColors(platform::TColorTable colors) {
    const platform::TColorTable current = Colors();
    for (int index = 0; index < kPaletteSize; ++index) {
        if (LockedEntries_[index]) {
            colors[index] = current[index];
        }
    }
    // Storing repaints the whole widget, so an unchanged palette is left alone.
    if (colors != current) {
        StoreColors(colors);
    }
}

platform::TColorTable TAnimPlayer::Colors() const {
    platform::TColorTable colors;
    Buffer_.GetColors(0, kPaletteSize, colors);
    return colors;
}

void TAnimPlayer::FatalException() {
    // Unloading comes first, so the handler meets an empty player and may load something else.
    Unload();
    Notify(OnFatalException);
}

void TAnimPlayer::paintEvent(QPaintEvent*) {
    if (!IsEmpty()) {
        QPainter(this).drawImage(DestRect(), platform::ToImage(Buffer_.Pixels()));
    }
}

void TAnimPlayer::FramePlayed() {
    // The event handlers run inside this block as well, so a standard exception from one of them
    // also unloads the animation.
    try {
        if (DecodeNextFrame()) {
            Finished();
        }
        PaintChanged();
        Notify(OnFramePlayed);
        // A count of 3 raises the event on the third frame from now; at 0 nothing is counted.
        if (FramesToNotify_ > 0 && --FramesToNotify_ == 0) {
            Notify(OnFrameCountPlayed);
        }
    } catch (const std::exception&) {
        FatalException();
    }
}

void TAnimPlayer::Finished() {
    if (!Loop) {
        // Pausing before the event lets a handler start the animation again without being
        // overruled.
        Pause();
    }
    Notify(OnFinished);
}

void TAnimPlayer::PaintChanged() {
    const QRect dest = DestRect();
    const std::optional<QRect> changed = ChangedRect();
    // Without a known changed area the whole picture is repainted. An empty buffer must stop here
    // too, as its size is a divisor below.
    if (!changed || IsEmpty()) {
        update(dest);
        return;
    }
    const QTransform scale =
        QTransform::fromScale(static_cast<double>(dest.width()) / Buffer_.Width(),
                              static_cast<double>(dest.height()) / Buffer_.Height());
    // Rounds outwards, so pixels covered in part are repainted: at a scale of 1.5, columns 3 to 8
    // become 4.5 to 12 and then 4 to 12.
    update(scale.mapRect(QRectF(*changed)).toAlignedRect().translated(dest.topLeft()));
}

void TAnimPlayer::UpdateBounds() {
    const QSizePolicy::Policy policy = AutoSize_ ? QSizePolicy::Fixed : QSizePolicy::Preferred;
    setSizePolicy(policy, policy);
    if (AutoSize_ && !IsEmpty()) {
        resize(sizeHint());
    }
    updateGeometry();
    update();
}

void TAnimPlayer::StoreColors(const platform::TColorTable& colors) {
    Buffer_.ChangePaletteEntries(0, kPaletteSize, colors);
    update();
}

// Built afresh for adding and for deleting; the two match because the shared timer knows a client
// by the address of FrameDelay_.
TTimerClient TAnimPlayer::TimerClient() {
    return {.IsActive = [this] { return Playing(); },
            .Interval = &FrameDelay_,
            .OnTick = [this] { FramePlayed(); }};
}

void TAnimPlayer::StartTimer(bool shared) {
    if (shared) {
        Context_.SharedTimer->Add(TimerClient());
        return;
    }
    OwnTimer_ = Context_.Tickers.MakeEnhancedTimer();
    OwnTimer_->SetPostMessages(true);
    OwnTimer_->SetResolution(TAnimContext::kTimerResolution / 2);
    // This timer does not ask IsActive, so UpdateTimer has to switch it on and off.
    OwnTimer_->SetOnTimer(TimerClient().OnTick);
    UpdateTimer(true);
}

void TAnimPlayer::StopTimer() {
    if (ShareTimer()) {
        Context_.SharedTimer->Delete(TimerClient());
    }
    OwnTimer_.reset();
}

void TAnimPlayer::UpdateTimer(bool intervalChanged) {
    if (ShareTimer()) {
        Context_.SharedTimer->Recalc(intervalChanged);
        return;
    }
    if (intervalChanged) {
        // The own timer gets the value itself, while the shared one reads it through the client's
        // pointer.
        OwnTimer_->SetInterval(FrameDelay_);
    }
    OwnTimer_->SetEnabled(Playing());
}

}  // namespace media
