#pragma once

#include "platform/desktop/application.h"

namespace tests {

// The application that every test with windows runs in. An exception that reaches its hook fails
// the test.
platform::TApplication& Application();

}  // namespace tests
