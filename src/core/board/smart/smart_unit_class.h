#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/board/cell.h"
#include "media/timing/multi_timer.h"

namespace core {

class TArena;
class TSmartUnit;

// What the smart units of one piece share. They keep it alive, and while it has any it is a task
// of the arena's scheduler: a disabled one until a descendant enables it.
class TSmartUnitClass : public media::TTask, public std::enable_shared_from_this<TSmartUnitClass> {
public:
    explicit TSmartUnitClass(TArena& arena) : Arena_(arena) { TTask::SetEnabled(false); }

    TArena& Arena() const { return Arena_; }
    size_t Count() const { return Units_.size(); }

    // Makes a unit and puts it on the board. `imageIndex` is the cell value that it looks like.
    void PlaceNewUnit(TCellValue imageIndex, TCell cell);

    // Called by a unit that has been freed.
    void ReleaseUnit(TSmartUnit& unit);

    // Withdraws the units, the last first.
    void RemoveAll();

    // Tells whether the board is shown.
    void SetActive(bool active);

protected:
    virtual std::unique_ptr<TSmartUnit> NewUnit(TCellValue imageIndex) = 0;
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void LastUnitGone() {}

    // In the order in which they were made. A copy, since acting on one unit may free others.
    template <typename T>
    std::vector<T*> Units() const {
        std::vector<T*> units;
        for (TSmartUnit* unit : Units_) {
            units.push_back(static_cast<T*>(unit));
        }
        return units;
    }

private:
    TArena& Arena_;
    std::vector<TSmartUnit*> Units_;
    bool Active_ = false;
};

}  // namespace core
