#pragma once

#include <optional>
#include <vector>

#include "core/tables/style_facts.h"
#include "platform/errors.h"

namespace core {
class TCore;
}

namespace shell {

class TGameForm;

// The program cannot go on.
struct EInitializationError : platform::EError {
    using EError::EError;
};

// Keeps the current style, the Style menu and the profile's style name in step. Both operations
// raise EInitializationError when not one style can be loaded.
class TStyleCommands {
public:
    TStyleCommands(core::TCore& core, TGameForm& form) : Core_(core), Form_(form) {}

    // Selects the profile's style, or else the first one that is available.
    void CheckStyles() { Select(std::nullopt); }

    // A style that fails to load leaves the previous one.
    void ChangeStyle(core::TStyleId style) { Select(style); }

private:
    void Select(std::optional<core::TStyleId> chosen);
    std::vector<core::TStyleId> Candidates(std::optional<core::TStyleId> chosen) const;
    void Adopt(core::TStyleId style);

    core::TCore& Core_;
    TGameForm& Form_;
};

}  // namespace shell
