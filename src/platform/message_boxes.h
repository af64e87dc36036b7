#pragma once

#include <string>

namespace platform {

enum class TMessageKind { Information, Warning, Error };

// Modal message boxes. Texts are shown as plain text.
class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;

    // With the one button OK.
    virtual void Show(TMessageKind kind, const std::string& text) = 0;

    // With the buttons Yes and No; true for Yes.
    virtual bool Confirm(const std::string& question) = 0;
};

}  // namespace platform
