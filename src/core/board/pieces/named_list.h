#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/text.h"

namespace core {

// Owns its items, which keep their addresses until Clear. Names match in any letter case, and the
// first of a name wins.
template <typename T>
class TNamedList {
public:
    int Count() const { return static_cast<int>(Entries_.size()); }
    void Clear() { Entries_.clear(); }

    // -1 when there is none.
    int IndexOf(std::string_view name) const {
        return IndexWhere(
            [&](const TEntry& entry) { return platform::SameText(entry.Name, name); });
    }
    int IndexOfObject(const T& item) const {
        return IndexWhere([&](const TEntry& entry) { return entry.Item.get() == &item; });
    }

    // These two raise EListError when there is none.
    const T& GetItem(int index) const {
        if (index < 0 || index >= Count()) {
            throw platform::EListError("List index out of bounds (" + std::to_string(index) + ")");
        }
        return *Entries_[static_cast<size_t>(index)].Item;
    }
    const T& Find(std::string_view name) const { return GetItem(IndexOf(name)); }

protected:
    template <typename... TArguments>
    void Emplace(std::string_view name, TArguments&&... arguments) {
        Entries_.push_back(
            {std::string(name), std::make_unique<T>(std::forward<TArguments>(arguments)...)});
    }

private:
    struct TEntry {
        std::string Name;
        std::unique_ptr<T> Item;
    };

    int IndexWhere(auto matches) const {
        const auto entry = std::ranges::find_if(Entries_, matches);
        return entry == Entries_.end() ? -1 : static_cast<int>(entry - Entries_.begin());
    }

    std::vector<TEntry> Entries_;
};

}  // namespace core
