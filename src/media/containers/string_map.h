/*
 * Maps names to objects through a hash table whose keys are lower-cased both when stored and when
 * looked up.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/errors.h"
#include "platform/text.h"

namespace media {

// Objects by name, in any letter case. It owns them, unless TReference is a plain pointer.
template <typename TItem, typename TReference = std::unique_ptr<TItem>>
class TMapStringToObject {
public:
    TItem* Find(std::string_view name) const {
        const auto found = Items_.find(platform::ToLower(name));
        return found == Items_.end() ? nullptr : std::to_address(found->second);
    }

    // The item must not be null, as the result refers to it.
    TItem& Add(std::string_view name, TReference item) {
        const auto [entry, added] = Items_.try_emplace(platform::ToLower(name), std::move(item));
        if (!added) {
            // The entry already there stays as it was; the refused item goes with the parameter,
            // which frees it if TReference owns.
            throw platform::EListError("String list does not allow duplicates");
        }
        return *entry->second;
    }

    void Remove(std::string_view name) { Items_.erase(platform::ToLower(name)); }
    void Clear() { Items_.clear(); }

private:
    std::unordered_map<std::string, TReference> Items_;
};

}  // namespace media
