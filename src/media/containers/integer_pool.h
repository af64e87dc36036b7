#pragma once

#include <cstdint>
#include <vector>

namespace media {

// Values in descending order of their keys; positions count from 1. With Add and PopLast it is a
// priority queue that hands out the smallest key first, and equal keys in the order added.
class TIntegerPool {
public:
    int Count() const { return static_cast<int>(Nodes_.size()); }

    // Answers the new value's position.
    int Add(int32_t value, int32_t key);

    // These take the key of the neighbour that keeps the order.
    void AddFirst(int32_t value) { InsertAt(1, value); }
    void InsertAt(int position, int32_t value);

    // These answer -1 where there is nothing, except that an empty pool's key is 0.
    int32_t GetValue(int position) const;
    int32_t GetKey(int position) const;
    int IndexOf(int32_t value) const;
    int32_t PopLast();

    bool DeleteAt(int position);
    void Clear() { Nodes_.clear(); }

private:
    struct TNode {
        int32_t Value;
        int32_t Key;
    };

    bool Holds(int position) const { return position >= 1 && position <= Count(); }

    std::vector<TNode> Nodes_;
};

}  // namespace media
