#pragma once

namespace core {

// What a board asks of the game that it belongs to.
class TBattle {
public:
    virtual ~TBattle() = default;

    virtual bool IsNetworkBattle() const = 0;

    // In a network battle, at the start of each tick of the local board: hands that board the
    // attacks that peers have sent.
    virtual void DrainAttacks() = 0;
};

}  // namespace core
