/*
 * Copies the pixels one by one into a Qt image, with QColor making each 0x00RRGGBB value opaque,
 * and saves it.
 */
#include "tests/e2e/driver/picture.h"

#include <QColor>
#include <QImage>

namespace tests {

void TPicture::Save(const std::filesystem::path& file) const {
    QImage image(Size.Width, Size.Height, QImage::Format_RGB32);
    for (int y = 0; y < Size.Height; ++y) {
        for (int x = 0; x < Size.Width; ++x) {
            image.setPixel(x, y, QColor(At({x, y})).rgb());
        }
    }
    image.save(QString::fromStdString(file.string()));
}

}  // namespace tests
