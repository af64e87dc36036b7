/*
 * Answers from Qt's primary screen anew on each call, so the application object must exist before
 * either method is used.
 */
#include "platform/desktop/desktop_display.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

TSize TDesktopDisplay::ScreenSize() const {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
}

int TDesktopDisplay::BitsPerPixel() const {
    return QGuiApplication::primaryScreen()->depth();
}

}  // namespace platform
