#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QSvgRenderer>

#include "assets/styles/relief/relief.h"

namespace assets {

// The SVG drawings of one folder, as figures for reliefs. Each child of a drawing's root element
// (other than <defs>) is one layer, in the finish that its `data-finish` attribute names (see
// ParseFinish). With `data-repeat="mirror"` a layer is also drawn flipped about x = 0, and with a
// number that many times around the origin. Nothing outside the view box is drawn.
class TFigureFolder {
public:
    explicit TFigureFolder(std::filesystem::path folder) : Folder_(std::move(folder)) {}

    // Adds <name>.svg to the relief.
    void Draw(TRelief& relief, const std::string& name, const QTransform& placement = {});

private:
    struct TLayer {
        std::unique_ptr<QSvgRenderer> Drawing;
        TFinish Finish;
        std::vector<QTransform> Copies;
    };

    static std::vector<TLayer> Load(const std::filesystem::path& path);

    std::filesystem::path Folder_;
    std::map<std::string, std::vector<TLayer>> Loaded_;
};

}  // namespace assets
