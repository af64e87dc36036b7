#pragma once

#include "assets/main/scene.h"

namespace assets {

TScene LoginScene();
TScene NewPlayerScene();
TScene WizardScene();
TScene ReportScene();
TScene AboutScene();
TScene CreditsScene();

// Stands for the style that is yet to come.
TScene FutureStyleScene();

}  // namespace assets
