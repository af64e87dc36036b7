#pragma once

#include <QWidget>

namespace browser {

// The status bar's first panel: a solid bar over the part of a page that has arrived.
class TProgressPanel final : public QWidget {
public:
    explicit TProgressPanel(QWidget* parent = nullptr);

    // A maximum of 0 draws no bar.
    void SetProgress(int progress, int progressMax);

private:
    void paintEvent(QPaintEvent* event) override;

    int Progress_ = 0;
    int ProgressMax_ = 100;
};

}  // namespace browser
