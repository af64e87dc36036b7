/*
 * Builds a fixed-size dialog with a picture on the left and the heading, version, notices and site
 * link on the right. Activating the link doesn't open the address: it reaches SiteLabelClick,
 * which starts the browser program from the given folder and closes the dialog if that worked.
 */
#include "shell/dialogs/about_dlg.h"

#include <array>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/desktop/application.h"
#include "platform/desktop/images.h"
#include "platform/desktop/text_widgets.h"
#include "platform/system/programs.h"

namespace shell {
namespace {

constexpr std::array kNotices{
    "Made by Veltran. The game, its pictures and its music are our own work.",
    "Falling-block games are a genre of many makers, whose names and marks belong to their owners.",
    "The web browser shows its pages with Qt WebEngine.",
};

constexpr int kNoticeWidth = 280;
constexpr double kTitleScale = 2;

}  // namespace

TAboutDlg::TAboutDlg(QWidget* parent, const platform::TResourceLibrary& mainLibrary,
                     const std::string& siteAddress, std::filesystem::path programFolder,
                     platform::TMessageBoxes& boxes)
    : QDialog(parent), ProgramFolder_(std::move(programFolder)), Boxes_(boxes) {
    setWindowTitle("About");

    auto* picture = new QLabel;
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setPixmap(platform::LoadBitmap(mainLibrary, "AboutPicture"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(platform::MakeHeading("Gravok Fracas", kTitleScale));
    texts->addWidget(new QLabel("Version 1.0"));
    for (const char* text : kNotices) {
        QLabel* notice = platform::MakeParagraph(text);
        notice->setMinimumWidth(kNoticeWidth);
        texts->addSpacing(8);
        texts->addWidget(notice);
    }
    texts->addSpacing(8);
    // When the picture is taller than the texts, the stretch takes the spare height and pushes the
    // site lines to the bottom.
    texts->addStretch();
    texts->addWidget(new QLabel("Visit our site at:"));
    texts->addWidget(MakeSiteLabel(siteAddress));

    auto* close = new QPushButton("Close");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The window follows the layout's size hint and can't be resized by hand, so the notices keep
    // at least kNoticeWidth.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(close, 1, 1, Qt::AlignRight);
    close->setDefault(true);
    close->setFocus();
}

QWidget* TAboutDlg::MakeSiteLabel(const std::string& siteAddress) {
    // The href is a fixed word, as just the activation signal matters; the address is visible
    // text. It is escaped, so an ampersand in it shows as written instead of being read as markup.
    auto* label = new QLabel(QString(R"(<a href="site"><b>%1</b></a>)")
                                 .arg(QString::fromStdString(siteAddress).toHtmlEscaped()));
    label->setObjectName("SiteLabel");
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(label, &QLabel::linkActivated, this, platform::Guarded([this] { SiteLabelClick(); }));
    return label;
}

void TAboutDlg::SiteLabelClick() {
    // Success ends the dialog as rejected, while the Close button ends it as accepted. After a
    // failure it stays open.
    if (platform::StartProgram(ProgramFolder_, "GF Web Browser.exe")) {
        reject();
    } else {
        Boxes_.Show(platform::TMessageKind::Information,
                    "Gravok Fracas Web Browser is not availabe");
    }
}

}  // namespace shell
