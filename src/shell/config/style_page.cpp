#include "shell/config/style_page.h"

#include <array>
#include <optional>

#include <QButtonGroup>

#include "core/styles/current_style.h"
#include "platform/desktop/application.h"
#include "platform/desktop/images.h"

namespace shell {
namespace {

struct TStyleButton {
    const char* Caption;
    const char* Name;  // as the profile stores it; its preview is named after it
};

constexpr std::array kStyleButtons{
    TStyleButton{"&Mystic", "Mystic"},   TStyleButton{"&Classic", "Classic"},
    TStyleButton{"&Digital", "Digital"}, TStyleButton{"&Eatme", "EatMe"},
    TStyleButton{"&Future", "Future"},
};

constexpr int kButtonWidth = 130;

constexpr auto kStyleText =
    "The Style you choose will influence the whole look of the game. So, if you change the style, "
    "then the pieces, background and the rest of the interface components will change their "
    "appearance as well.";

}  // namespace

TStylePage::TStylePage(const TShellDialogContext& context, std::string& styleName)
    : TVisualControl(context.Icon("StyleIcon"), "Style "), Context_(context) {
    PreviewImage_->setToolTip("Preview of Style");
    PreviewImage_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* choice = new QHBoxLayout;
    choice->addStretch();
    choice->addLayout(MakeButtons(styleName));
    choice->addStretch();
    choice->addWidget(PreviewImage_, 0, Qt::AlignCenter);
    choice->addStretch();
    Body().addWidget(MakeParagraph(kStyleText));
    Body().addStretch();
    Body().addLayout(choice);
    Body().addStretch();
}

QLayout* TStylePage::MakeButtons(std::string& styleName) {
    auto* column = new QVBoxLayout;
    auto* group = new QButtonGroup(this);
    for (const TStyleButton& entry : kStyleButtons) {
        const std::optional<core::TStyleId> style = core::FindStyleByName(entry.Name);
        auto* button = new QPushButton(entry.Caption);
        button->setMinimumWidth(kButtonWidth);
        button->setAutoDefault(false);
        button->setCheckable(true);
        button->setEnabled(style && Context_.Style.IsAvailable(*style));
        group->addButton(button);
        column->addWidget(button);
        if (style && style == core::FindStyleByName(styleName)) {
            button->setChecked(true);
            ShowPreview(entry.Name);
        }
        connect(button, &QPushButton::toggled, this,
                platform::Guarded([this, button, &entry, &styleName] {
                    if (button->isChecked()) {
                        styleName = entry.Name;
                        ShowPreview(entry.Name);
                    }
                }));
    }
    return column;
}

void TStylePage::ShowPreview(const std::string& name) {
    PreviewImage_->setPixmap(platform::LoadBitmap(Context_.ProgramResources, name + "Preview"));
}

}  // namespace shell
