#pragma once

#include <cstdint>

#include "core/events/handler.h"

namespace core {

// What a score sets in motion.
class DScoreListener {
public:
    virtual ~DScoreListener() = default;

    // Before the rows are scored.
    virtual void RowsCounted(int32_t totalRows) = 0;
    virtual void ScoreChanged() = 0;
    virtual void WeaponReady() = 0;
};

// One local player's points, and the money that they earn.
class TScorer final : public TPilexHandler {
public:
    explicit TScorer(DScoreListener& player) : Player_(player) {}

    bool HandleEvent(THandlerEvent& event) override;
    void Reset() { Tally_ = {}; }

    int32_t Score() const { return Tally_.Score; }
    int32_t LastRows() const { return Tally_.LastRows; }
    int32_t TotalRows() const { return Tally_.TotalRows; }

    // What the whole score pays at the end of a network battle.
    int32_t Earnings() const;

    // What the points since the last call pay, towards defenses in the local modes.
    int32_t IncrementalEarnings();

private:
    struct TTally {
        int32_t Score = 0;
        int32_t Energy = 0;
        int32_t LastRows = 0;
        int32_t TotalRows = 0;
        int32_t EarningsMark = 0;
        bool PieceBonusActive = false;
        int32_t PieceValue = 0;
        int32_t Moves = 0;
        bool DropPending = false;
        int32_t DropBonus = 0;
    };

    void RowsRemoved(int32_t rows);
    void PieceDropped(int32_t rows);
    void PieceStarted(int32_t value);
    void PieceFinished();
    void AddScore(int32_t points);

    DScoreListener& Player_;
    TTally Tally_;
};

}  // namespace core
