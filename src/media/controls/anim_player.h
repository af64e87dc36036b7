#pragma once

#include <bitset>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>

#include <QColor>
#include <QWidget>

#include "media/animation/shared_timer.h"
#include "media/graphics/speed_bitmap.h"
#include "media/timing/ticker_factory.h"
#include "platform/display.h"

namespace media {

// Where an animation's frames are read from while it plays. With pfAuto, small ones are in memory.
enum class TPlayFromWhatMedia { pfStream, pfMemory, pfAuto };
using enum TPlayFromWhatMedia;

// What animation players run on. Players that are given copies of one context share its timer.
struct TAnimContext {
    static constexpr int kTimerResolution = 10;

    TAnimContext(TTickerFactory& tickers, const platform::TDisplay& display);

    TTickerFactory& Tickers;
    const platform::TDisplay& Display;
    std::shared_ptr<TSharedTimer> SharedTimer;
};

// A control that plays an animation through an 8-bit buffer. Frames are decoded on time and painted
// when the message loop has nothing more urgent, so a busy program skips pictures, never frames.
class TAnimPlayer : public QWidget {
public:
    ~TAnimPlayer() override;

    bool Loop = true;
    TPlayFromWhatMedia PlayFrom = pfAuto;  // holds from the next loading

    // None of them may destroy the player.
    std::function<void()> OnFramePlayed;
    std::function<void()> OnFinished;
    std::function<void()> OnFrameCountPlayed;
    std::function<void()> OnFatalException;

    // Shows the first frame and plays on. A damaged animation leaves the player empty.
    virtual void LoadFromStream(std::unique_ptr<std::istream> stream) = 0;
    void LoadFromBytes(platform::TByteView bytes);

    // Raises EFileError when the file cannot be opened. An empty name unloads.
    void SetFilename(const std::filesystem::path& name);
    const std::filesystem::path& Filename() const { return Filename_; }
    virtual void Unload();
    bool IsEmpty() const { return Buffer_.Empty(); }

    // Frames count from 1; all of these are 0 in an empty player.
    virtual int CurrentFrame() const = 0;
    virtual int FrameCount() const = 0;
    virtual int StartingFrame() const = 0;
    virtual int EndingFrame() const = 0;
    virtual bool Keyframed() const = 0;
    virtual void SetStartingFrame(int frame) = 0;
    virtual void SetEndingFrame(int frame) = 0;
    virtual void SeekFrame(int frame) = 0;
    void SetRange(int first, int last);
    virtual void ResetRange() = 0;

    // Paints the animation anew from its start up to the current frame.
    void Reset();

    bool Paused() const { return Paused_; }
    void SetPaused(bool paused);
    void Pause() { SetPaused(true); }
    void Play() { SetPaused(false); }

    // OnFrameCountPlayed is called once, after this many further frames.
    void SetFramesToNotify(int count) { FramesToNotify_ = count; }

    // In milliseconds. Setting a delay switches off AutoDelay, the animation's own speed.
    int FrameDelay() const { return FrameDelay_; }
    void SetFrameDelay(int milliseconds);
    bool AutoDelay() const { return AutoDelay_; }
    void SetAutoDelay(bool value);
    bool ShareTimer() const { return !OwnTimer_; }
    void SetShareTimer(bool value);

    void SetAutoSize(bool value);
    void SetCenter(bool value);
    void SetStretch(bool value);
    void SetUseIdentityPalette(bool value);

    // Where the animation lies inside the control.
    QRect DestRect() const;

    // An entry that is set or tinted keeps its colour until another animation is loaded.
    platform::TRgbQuad GetPaletteEntry(int index) const;
    void SetPaletteEntry(int index, const QColor& color);
    void TintColors(int start, int count, const QColor& referenceColor, const QColor& tintColor);

    QSize sizeHint() const override;

protected:
    TAnimPlayer(TAnimContext context, QWidget* parent);

    // Paints the next frame into the buffer, and tells whether it was the last of the range.
    virtual bool DecodeNextFrame() = 0;

    // The animation's own delay.
    virtual int NaturalDelay() const = 0;

    // The part of the buffer that the last frame changed, where that is known.
    virtual std::optional<QRect> ChangedRect() const { return std::nullopt; }

    // Makes the buffer for a new animation, and answers the section to decode into.
    const TDibSection& CreateBuffer(platform::TSize size);
    void AnimationLoaded();

    // Takes a colour table from the animation, but for the locked entries.
    void ChangeColors(platform::TColorTable colors);
    platform::TColorTable Colors() const;

    // Gives up a damaged animation.
    void FatalException();

    void paintEvent(QPaintEvent* event) override;

private:
    void FramePlayed();
    void Finished();
    void PaintChanged();
    void UpdateBounds();
    void StoreColors(const platform::TColorTable& colors);
    bool Playing() const { return !IsEmpty() && !Paused_; }
    TTimerClient TimerClient();
    void StartTimer(bool shared);
    void StopTimer();
    void UpdateTimer(bool intervalChanged);

    TAnimContext Context_;
    std::unique_ptr<TTicker> OwnTimer_;  // null while the shared timer serves
    TSpeedBitmap Buffer_;
    std::bitset<platform::kPaletteSize> LockedEntries_;
    std::filesystem::path Filename_;
    int FrameDelay_ = 1;
    int FramesToNotify_ = 0;
    bool Paused_ = false;
    bool AutoDelay_ = true;
    bool AutoSize_ = true;
    bool Center_ = false;
    bool Stretch_ = false;
    bool UseIdentityPalette_ = false;
};

}  // namespace media
