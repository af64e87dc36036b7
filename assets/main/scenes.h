#pragma once

#include "assets/main/scene.h"

namespace assets {

TScene LoginScene();
TScene NewPlayerScene();
TScene WizardScene();
TScene ReportScene();
TScene AboutScene();
TScene CreditsScene();

// The head of the web site's front page. A narrow window shows only its middle.
TScene SiteScene();

// Stands for the style that is yet to come.
TScene FutureStyleScene();

}  // namespace assets
