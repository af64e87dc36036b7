#pragma once

#include <filesystem>
#include <string_view>

#include <QImage>

namespace assets {

// The side of an icon resource.
constexpr int kIconSide = 64;

// The drawings of one folder, rendered and finished.
class TArtwork {
public:
    explicit TArtwork(std::filesystem::path folder);

    // `drawing` is a file's path in the folder, without ".svg".
    QImage Icon(std::string_view drawing, int side) const;

    // Half as high as wide.
    QImage Logo(int width) const;

    // The logo's first letter on a tile.
    QImage ProgramIcon(int side) const;

private:
    QImage Render(std::string_view drawing, QSize size) const;

    std::filesystem::path Folder_;
    QImage Logo_;
    QImage Initial_;
};

}  // namespace assets
