/*
 * Encodes pictures in memory through Qt's image writers. Both public functions end in Encode,
 * which raises EError when the writer fails, so a caller never gets half a file.
 */
#include "assets/drawing/encoding.h"

#include <string>

#include <QBuffer>

#include "platform/errors.h"

namespace assets {
namespace {

platform::TBytes Encode(const QImage& image, const char* format) {
    QBuffer buffer;
    if (!image.save(&buffer, format)) {
        throw platform::EError(std::string("Cannot encode a picture as ") + format);
    }
    return {buffer.data().begin(), buffer.data().end()};
}

}  // namespace

platform::TBytes ToBmp(const QImage& image) {
    return Encode(image, "BMP");
}

platform::TBytes ToPng(const QImage& image) {
    return Encode(image, "PNG");
}

}  // namespace assets
