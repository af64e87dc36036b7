#pragma once

#include <QWidget>

#include "platform/resource_library.h"

namespace netbattle {

// Bridges the time from a lobby start to the first window of the battle. It stays on top, so it
// steps aside while a modal dialog, such as the login, is open.
class TConnectingToLobbyDlg final : public QWidget {
public:
    explicit TConnectingToLobbyDlg(const platform::TResourceLibrary& programResources);

private:
    bool event(QEvent* event) override;
};

}  // namespace netbattle
