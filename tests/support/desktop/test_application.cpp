#include "tests/support/desktop/test_application.h"

#include <gtest/gtest.h>

namespace tests {

platform::TApplication& Application() {
    return *static_cast<platform::TApplication*>(QCoreApplication::instance());
}

}  // namespace tests

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests run side by side, and on one display they would take the keyboard from each other.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nor do they draw with OpenGL, whose driver, unloaded at the end, would leave its memory
    // looking leaked.
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    platform::TApplication application(argc, argv);
    application.SetExceptionHook(
        [](const std::exception& error) { ADD_FAILURE() << "Uncaught: " << error.what(); });
    return RUN_ALL_TESTS();
}
