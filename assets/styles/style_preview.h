#pragma once

#include <QImage>

#include "assets/styles/style_pictures.h"

namespace assets {

// The style's window in the middle of a game, without the labels.
QImage StagedGame(core::TStyleId style, core::TWindowSize size, const TStylePictures& pictures);

}  // namespace assets
