#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace shell {

class THelpBook;
struct THelpTopic;

// The list of topics beside the page being read. The book must outlive the window.
class THelpWindow final : public QWidget {
public:
    THelpWindow(const THelpBook& book, QWidget* owner);

    void ShowTopic(const THelpTopic& topic);

    // The front page, with every topic listed and the keyboard in the search field.
    void ShowFinder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void MarkTopic(const QUrl& shown);
    void ListTopicsWith(const QString& words);
    // From the search field: the first topic listed, with the keyboard in the list.
    void OpenFirstListed();

    const THelpBook& Book_;
    QLineEdit* Search_;
    QListWidget* Topics_;
    QTextBrowser* Page_;
};

}  // namespace shell
