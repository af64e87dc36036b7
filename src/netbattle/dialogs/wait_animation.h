#pragma once

#include <cstddef>
#include <vector>

#include <QLabel>
#include <QPixmap>

#include "platform/resource_library.h"

namespace netbattle {

// The looping picture of a window that asks for patience.
class TWaitAnimation : public QLabel {
public:
    explicit TWaitAnimation(const platform::TResourceLibrary& library);

private:
    void timerEvent(QTimerEvent* event) override;

    std::vector<QPixmap> Frames_;
    size_t Current_ = 0;
};

}  // namespace netbattle
