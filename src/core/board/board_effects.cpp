/*
 * Turns board events into posts to the dispatcher. Game events are posted even while the board is
 * silent, but a sound is started only while it is audible. Looped sounds are counted by holder,
 * and the counts go on during silence so that SetAudible can start the held ones later.
 */
#include "core/board/board_effects.h"

namespace core {
namespace {

constexpr TBoardSound kLineCompleted{media::kStyleSounds, 1};
constexpr TBoardSound kPieceDropped{media::kStyleSounds, 2};
constexpr TBoardSound kExceptionalEvent{media::kStyleSounds, 3};

constexpr int kExceptionalRows = 3;

}  // namespace

void TBoardEffects::SetAudible(bool audible) {
    if (audible == Audible_) {
        return;
    }
    Audible_ = audible;
    for (const auto& [sound, holders] : LoopHolders_) {
        PostSound(audible ? media::dmPlaySound : media::dmStopSound, sound);
    }
}

void TBoardEffects::HardDrop() {
    Dispatcher_.PostEvent(media::dmHardDrop, PlayerNumber_);
    PlaySound(kPieceDropped);
}

void TBoardEffects::RowsRemoved(int count) {
    Dispatcher_.PostEvent(media::dmRowsRemoved, count, PlayerNumber_);
    // Two rows still give the ordinary sound; three or more give the exceptional one.
    PlaySound(count < kExceptionalRows ? kLineCompleted : kExceptionalEvent);
}

void TBoardEffects::LifeLost(int livesLeft) {
    Dispatcher_.PostEvent(media::dmLifeLost, livesLeft, PlayerNumber_);
}

void TBoardEffects::PlaySound(TBoardSound sound) {
    if (Audible_) {
        PostSound(media::dmPlaySound, sound);
    }
}

void TBoardEffects::StopSound(TBoardSound sound) {
    if (Audible_) {
        PostSound(media::dmStopSound, sound);
    }
}

void TBoardEffects::HoldLoop(TBoardSound sound) {
    ++LoopHolders_[sound];
    PlaySound(sound);
}

void TBoardEffects::ReleaseLoop(TBoardSound sound) {
    // With two holders the first release leaves 1 and the sound goes on; the second removes the
    // entry, which SetAudible would otherwise start again whatever its count.
    if (--LoopHolders_[sound] <= 0) {
        LoopHolders_.erase(sound);
        StopSound(sound);
    }
}

void TBoardEffects::PostSound(media::TDispatchId id, TBoardSound sound) {
    Dispatcher_.PostEvent(id, sound.Source, sound.Number,
                          Side_ == TPanelSide::Left ? media::kLeftSoundKey : media::kRightSoundKey);
}

}  // namespace core
