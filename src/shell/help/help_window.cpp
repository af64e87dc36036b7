/*
 * Ties a search field, a topic list and a page view together by signals. Typing hides the rows
 * whose page lacks the words, a new current row opens its page, and a page opened by a link, Back
 * or ShowTopic marks its row in turn. Row numbers are indexes into Book_.Topics(), so the list has
 * to hold every topic in that order.
 */
#include "shell/help/help_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "shell/help/help_book.h"

namespace shell {
namespace {

constexpr QSize kPreferredSize(780, 560);
// Window geometry leaves out the frame, so this keeps room on the screen for a title bar and
// borders.
constexpr QMargins kRoomForFrame(8, 32, 8, 8);

// Pages are paper whatever the desktop's theme, since their tables and pictures are made for it.
constexpr const char* kPageStyle = R"(
    body { color: #1b1233; }
    h1 { color: #b3202c; font-size: x-large; }
    h2 { color: #2338ad; font-size: large; margin-top: 16px; margin-bottom: 4px; }
    a { color: #1558d6; }
    table { margin-top: 6px; margin-bottom: 6px; border-collapse: collapse; }
    th { background-color: #2b2358; color: #ffe9b0; padding: 4px 6px; text-align: left; }
    td { border-bottom: 1px solid #d9d7ea; padding: 5px 6px; }
    i { color: #555a7d; }
)";

// Shows what is in the book and nothing else: no link or picture reaches a file.
class TPageView final : public QTextBrowser {
public:
    TPageView(const THelpBook& book, QWidget* parent) : QTextBrowser(parent), Book_(book) {
        QPalette paper = palette();
        paper.setColor(QPalette::Base, Qt::white);
        setPalette(paper);
        document()->setDefaultStyleSheet(kPageStyle);
        document()->setDocumentMargin(14);
        // Rounding makes a table of the full width a pixel too wide.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The browser asks here for pages and pictures alike. An unknown page gives an empty text, an
    // unknown picture a null image.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) {
            return Book_.Picture(name.path());
        }
        const THelpTopic* const topic = Book_.FindTopic(name.path());
        return topic != nullptr ? "<body>" + topic->Page + "</body>" : QString();
    }

private:
    const THelpBook& Book_;
};

}  // namespace

THelpWindow::THelpWindow(const THelpBook& book, QWidget* owner)
    : QWidget(owner, Qt::Window),
      Book_(book),
      Search_(new QLineEdit(this)),
      Topics_(new QListWidget(this)),
      Page_(new TPageView(book, this)) {
    setWindowTitle("Gravok Fracas Help");
    // An open help window doesn't keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    Search_->setPlaceholderText("Find a word");
    Search_->setClearButtonEnabled(true);
    Search_->installEventFilter(this);
    for (const THelpTopic& topic : Book_.Topics()) {
        Topics_->addItem(topic.Title);
    }
    LayOut();
    // On an available 640 by 480 the margins leave 624 by 440, which becomes the size; a large
    // screen gets the preferred one.
    resize(kPreferredSize.boundedTo(screen()->availableSize().shrunkBy(kRoomForFrame)));
    setGeometry(rect().translated(
        screen()->availableGeometry().marginsRemoved(kRoomForFrame).center() - rect().center()));

    connect(Search_, &QLineEdit::textChanged, this, &THelpWindow::ListTopicsWith);
    connect(Search_, &QLineEdit::returnPressed, this, &THelpWindow::OpenFirstListed);
    connect(Page_, &QTextBrowser::sourceChanged, this, &THelpWindow::MarkTopic);
    connect(Topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            Page_->setSource(Book_.Topics()[row].Name);
        }
    });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowTopic(const THelpTopic& topic) {
    // Clearing the field lists all topics again through ListTopicsWith, so the row that the page
    // then marks is visible.
    Search_->clear();
    Page_->setSource(topic.Name);
    Page_->setFocus();
    showNormal();
    raise();
    activateWindow();
}

void THelpWindow::ShowFinder() {
    ShowTopic(Book_.Topics().front());
    // ShowTopic gives the focus to the page, so this has to come after it.
    Search_->setFocus();
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Search_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        OpenFirstListed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void THelpWindow::LayOut() {
    auto* const back = new QPushButton("&Back", this);
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, Page_, &QTextBrowser::backward);
    connect(Page_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    auto* const close = new QPushButton("&Close", this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    Topics_->setSpacing(2);
    Topics_->setWordWrap(true);
    Topics_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* const grid = new QGridLayout(this);
    grid->addWidget(Search_, 0, 0, 1, 2);
    grid->addWidget(Topics_, 1, 0, 1, 2);
    grid->addWidget(back, 2, 0);
    grid->addWidget(close, 2, 1);
    grid->addWidget(Page_, 0, 2, 3, 1);
    // The two narrow columns under the search field and the list share two sevenths of the
    // stretch; the page gets five.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 5);
}

void THelpWindow::MarkTopic(const QUrl& shown) {
    if (const THelpTopic* const topic = Book_.FindTopic(shown.path())) {
        // Without the blocker the new row would call setSource again with the bare name, and a
        // link to a place within a page would lose its anchor.
        const QSignalBlocker alreadyShown(Topics_);
        // FindTopic points into this same vector, so the difference is the row: 2 for the third
        // topic.
        Topics_->setCurrentRow(static_cast<int>(topic - Book_.Topics().data()));
    }
}

void THelpWindow::ListTopicsWith(const QString& words) {
    int row = 0;
    for (const THelpTopic& topic : Book_.Topics()) {
        // Tags are stripped first, so markup doesn't match. The words are sought as one phrase,
        // whatever their letter case; an empty field matches every page.
        const QString text = QTextDocumentFragment::fromHtml(topic.Page).toPlainText();
        Topics_->setRowHidden(row++, !text.contains(words.trimmed(), Qt::CaseInsensitive));
    }
}

void THelpWindow::OpenFirstListed() {
    for (int row = 0; row < Topics_->count(); ++row) {
        if (!Topics_->isRowHidden(row)) {
            // The change of row opens the page through currentRowChanged. If nothing is listed,
            // the focus stays in the search field.
            Topics_->setCurrentRow(row);
            Topics_->setFocus();
            return;
        }
    }
}

}  // namespace shell
