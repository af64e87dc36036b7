#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QImage>

// Qt reads SVG Tiny: paths, gradients, opacity, transforms, <use> and text, but no filters, masks
// or clip paths. effects.h stands in for those.
namespace assets {

// Premultiplied ARGB, which is what everything in this folder takes and returns.
QImage BlankImage(QSize size);

// Stretches the document's view box over `size`, or only the element with the given id in its
// place within that box. Raises when the document is malformed or lacks the element.
QImage RenderSvg(std::string_view document, QSize size, std::string_view elementId = {});

// The text of an SVG file, with each line `<?include other.svg?>` replaced by what lies inside the
// root element of that file, so that drawings can share gradients and figures.
std::string LoadSvg(const std::filesystem::path& path);

}  // namespace assets
