/*
 * Reads all topics of a help file into memory when the book is made, then looks them up by name or
 * context number; pictures are fetched from the library on request. Topics_ doesn't change
 * afterwards, so the pointers handed out hold as long as the book.
 */
#include "shell/help/help_book.h"

#include <algorithm>

#include <QStringList>

#include "platform/errors.h"
#include "platform/resources/packed_library.h"

namespace shell {
namespace {

using platform::TResourceKind;

constexpr int kContentsString = 0;

std::vector<THelpTopic> ReadTopics(const platform::TResourceLibrary& library) {
    const QString contents = QString::fromStdString(library.LoadString(kContentsString));
    std::vector<THelpTopic> topics;
    for (const QString& name : contents.split(' ', Qt::SkipEmptyParts)) {
        const auto page =
            QString::fromUtf8(library.Load(TResourceKind::RcData, name.toStdString()));
        // The first section keeps what follows the opening h1 tag and the second cuts it at the
        // closing one. A page without that heading gets an empty title.
        topics.push_back({name, page.section("<h1>", 1).section("</h1>", 0, 0), page});
    }
    return topics;
}

}  // namespace

THelpBook::THelpBook(const std::filesystem::path& file)
    : Library_(platform::OpenResourceFile(file)) {
    if (Library_) {
        Topics_ = ReadTopics(*Library_);
    }
    // A file that opens but lists no topics counts as damaged too, which keeps front() valid in
    // ContextTopic.
    if (Topics_.empty()) {
        throw platform::EReadError();
    }
}

const THelpTopic* THelpBook::FindTopic(const QString& name) const {
    const auto topic = std::ranges::find(Topics_, name, &THelpTopic::Name);
    return topic != Topics_.end() ? &*topic : nullptr;
}

const THelpTopic& THelpBook::ContextTopic(int context) const {
    const THelpTopic* const topic =
        FindTopic(QString::fromStdString(Library_->LoadString(context)));
    return topic != nullptr ? *topic : Topics_.front();
}

QImage THelpBook::Picture(const QString& name) const {
    const auto bytes = Library_->Find(TResourceKind::Icon, name.toStdString());
    return bytes ? QImage::fromData(QByteArrayView(*bytes)) : QImage();
}

}  // namespace shell
