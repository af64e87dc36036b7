/*
 * Prepares Qt, runs the baker and turns its exceptions into a message and an exit code. The
 * settings come first because QGuiApplication reads them while it is constructed.
 */
#include "assets/drawing/baker_main.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include <QGuiApplication>

namespace assets {

int RunBaker(int argc, char** argv, const std::function<void(const TBakerArguments&)>& bake) {
    // Nothing of the builder's desktop may reach the pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);

    // Copied before QGuiApplication is made, since that takes the options it knows out of argv.
    const TBakerArguments arguments(argv + 1, argv + argc);
    const QGuiApplication application(argc, argv);
    try {
        bake(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace assets
