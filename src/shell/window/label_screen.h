#pragma once

#include <string>

#include "core/styles/style_screen.h"

class QWidget;

namespace shell {

// Puts a style's labels on a widget, which must outlive them.
class TLabelScreen final : public core::DStyleScreen {
public:
    explicit TLabelScreen(QWidget& client) : Client_(client) {}

    void SetFontName(std::string_view name) override { FontName_ = name; }
    std::unique_ptr<core::DLabel> SetUpLabel(const core::TLabelInfo& info, bool bold) override;

private:
    QWidget& Client_;
    std::string FontName_ = "Times New Roman";
};

}  // namespace shell
