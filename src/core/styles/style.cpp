/*
 * Finds a style by comparing names in table order; an unmatched name gives nullopt.
 */
#include "core/styles/style.h"

#include "platform/text.h"

namespace core {

std::optional<TStyleId> FindStyleByName(std::string_view name) {
    for (const TStyle& style : kStyleStorage) {
        if (platform::SameText(style.Name(), name)) {
            return style.Id;
        }
    }
    return std::nullopt;
}

}  // namespace core
