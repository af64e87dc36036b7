/*
 * Keeps the tally of one player's score from the events of the game. A piece's value is noted when
 * it starts, its moves are counted, and the rows of a drop are remembered until the piece is paid
 * for, either with the rows it removes or when it finishes. HandleEvent returns false for every
 * event, handled or not.
 */
#include "core/players/scorer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace core {
namespace {

// For one to four rows at once. More, which a veto had held back, score as four.
constexpr std::array kRowPoints{100, 200, 400, 800};

// The energy that readies a weapon: any gain does.
constexpr int32_t kEnergyLimit = 0;

// Halves go to the even neighbour.
int32_t RoundedRoot(double value) {
    // The root of a negative number is not a number, so a score below zero pays 0.
    return value > 0 ? static_cast<int32_t>(std::lrint(std::sqrt(value))) : 0;
}

}  // namespace

bool TScorer::HandleEvent(THandlerEvent& event) {
    switch (event.Id) {
        case evPieceMoved:
            ++Tally_.Moves;
            break;
        case evRowsRemoved:
            RowsRemoved(event.Value());
            break;
        case evPieceDropped:
            PieceDropped(event.Value());
            break;
        case evSetScore:
            Tally_.Score = event.Value();
            break;
        case evAddScore:
        case evAddPoints:
            AddScore(event.Value());
            break;
        case evAddEnergy:
            Tally_.Energy += event.Value();
            if (Tally_.Energy >= kEnergyLimit) {
                Player_.WeaponReady();
                Tally_.Energy -= kEnergyLimit;
            }
            break;
        case evSubEnergy:
            Tally_.Energy = std::max(0, Tally_.Energy - event.Value());
            break;
        case evPieceStarted:
            PieceStarted(event.Value());
            break;
        case evPieceFinished:
            PieceFinished();
            break;
        default:
            break;
    }
    return false;
}

int32_t TScorer::Earnings() const {
    // A score of 600 pays 30, the root of 900.
    return RoundedRoot(Tally_.Score * 1.5);
}

int32_t TScorer::IncrementalEarnings() {
    // The mark moves up to the score, so a second call without new points pays 0. Since the root
    // is taken of each gain, the timing of calls matters: 400 points at once pay 4, but four calls
    // of 100 points each pay 8.
    const int32_t gained = Tally_.Score - std::exchange(Tally_.EarningsMark, Tally_.Score);
    return RoundedRoot(gained) / 5;
}

void TScorer::RowsRemoved(int32_t rows) {
    Tally_.LastRows = rows;
    Tally_.TotalRows += rows;
    Player_.RowsCounted(Tally_.TotalRows);
    int32_t points = kRowPoints[std::clamp<size_t>(rows, 1, kRowPoints.size()) - 1];
    // A dropped piece that removes rows is paid here without a deduction for moves: two rows, a
    // value of 20 and a drop of 12 make 232. Clearing both flags keeps PieceFinished from paying
    // it again.
    if (Tally_.PieceBonusActive && Tally_.DropPending) {
        points += Tally_.PieceValue + Tally_.DropBonus;
        Tally_.PieceBonusActive = false;
        Tally_.DropPending = false;
    }
    AddScore(points);
    Player_.WeaponReady();
}

void TScorer::PieceDropped(int32_t rows) {
    if (Tally_.PieceBonusActive) {
        Tally_.DropPending = true;
        Tally_.DropBonus = rows;
    }
}

void TScorer::PieceStarted(int32_t value) {
    Tally_.PieceBonusActive = true;
    Tally_.PieceValue = value;
    Tally_.Moves = 0;
}

void TScorer::PieceFinished() {
    if (!std::exchange(Tally_.PieceBonusActive, false)) {
        return;
    }
    // A value of 20 after 3 moves adds 17; more moves than the value lower the score.
    AddScore(Tally_.PieceValue - Tally_.Moves);
    if (std::exchange(Tally_.DropPending, false)) {
        AddScore(Tally_.DropBonus);
    }
}

void TScorer::AddScore(int32_t points) {
    Tally_.Score += points;
    Player_.ScoreChanged();
}

}  // namespace core
