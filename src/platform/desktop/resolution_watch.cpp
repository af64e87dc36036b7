/*
 * Listens to the geometry of every screen, including those added later, and reports a new size on
 * the window's own screen. The window is the context of each connection, so the calls end when it
 * is destroyed.
 */
#include "platform/desktop/resolution_watch.h"

#include <utility>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void WatchResolution(QWidget& window, std::function<void()> changed) {
    const auto watch = [&window, changed = std::move(changed)](QScreen* screen) {
        QObject::connect(
            screen, &QScreen::geometryChanged, &window,
            [&window, changed, screen, size = screen->size()](const QRect& geometry) mutable {
                // The size is updated even while the window is on another screen, so later
                // comparisons stay right. A screen that only moves, say from 0 to 1920, keeps its
                // size and is ignored.
                const bool resized = std::exchange(size, geometry.size()) != geometry.size();
                if (resized && window.screen() == screen) {
                    changed();
                }
            });
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &window, watch);
}

}  // namespace platform
