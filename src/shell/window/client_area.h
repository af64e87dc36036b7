#pragma once

#include <memory>

#include <QImage>
#include <QWidget>

namespace shell {

// The part of the main window below the menu: the style's background, which the boards and labels
// lie on.
class TClientArea : public QWidget {
public:
    static constexpr int kTopLineHeight = 2;

    explicit TClientArea(QWidget* parent);

    // `pixels` holds what the image shows, where it does not hold its own.
    void SetBackground(QImage background, std::shared_ptr<const void> pixels = nullptr);

    // The raised line under the menu, which moves the background down by its own height.
    void ShowTopLine(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Background_;
    std::shared_ptr<const void> Pixels_;
    bool TopLine_ = true;
};

}  // namespace shell
