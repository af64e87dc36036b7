#pragma once

namespace core {

// Which of the main window's two panels.
enum class TPanelSide { Left, Right };

}  // namespace core
