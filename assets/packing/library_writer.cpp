/*
 * Gathers resources in memory and packs them into one file, using Qt's resource compiler as a
 * child process. Adding files each one in a sorted map under the path built from its kind and
 * name. Saving writes the entries to numbered scratch files, lists them for the compiler, and puts
 * a digest behind the packed bytes. The map's sorting makes the numbers and the list independent
 * of the order in which resources were added.
 */
#include "assets/packing/library_writer.h"

#include <utility>

#include <fmt/core.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/resources/packed_library.h"

namespace assets {
namespace {

// A short write counts as a failure too. The file closes on return, before the compiler reads it.
void WriteScratchFile(const QString& path, platform::TByteView bytes) {
    QFile file(path);
    const auto size = std::ssize(bytes);
    if (!file.open(QFile::WriteOnly) || file.write(platform::AsText(bytes).data(), size) != size) {
        throw platform::EWriteError();
    }
}

// Format 1 is the one without time stamps, and the fixed seed fixes the order of the data.
platform::TBytes RunResourceCompiler(const QString& listPath) {
    QProcess rcc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_HASH_SEED", "0");
    rcc.setProcessEnvironment(environment);
    rcc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString packedPath = listPath + ".rcc";
    rcc.start(GRAVOK_RCC,
              {"--binary", "--no-compress", "--format-version", "1", "-o", packedPath, listPath});
    // The -1 waits without a time limit; a compiler that could not start fails here as well.
    if (!rcc.waitForFinished(-1) || rcc.exitCode() != 0) {
        throw platform::EError("The resource compiler failed");
    }
    return platform::LoadFile(packedPath.toStdString());
}

}  // namespace

void TLibraryWriter::Add(platform::TResourceKind kind, std::string_view name,
                         platform::TBytes bytes) {
    // A path already taken leaves its entry untouched, and the new bytes are moved in only after
    // that check.
    const auto [entry, added] = Resources_.try_emplace(platform::ResourcePath(kind, name));
    if (!added) {
        throw platform::EError(fmt::format("Resource {} is added twice", name));
    }
    entry->second = std::move(bytes);
}

void TLibraryWriter::AddString(int id, std::string_view text) {
    Add(platform::TResourceKind::String, std::to_string(id), {text.begin(), text.end()});
}

void TLibraryWriter::Save(const std::filesystem::path& path) const {
    // The folder and all scratch files go when this object does, also after an exception.
    const QTemporaryDir scratch;
    std::string list = "<RCC><qresource>\n";
    int number = 0;
    for (const auto& [resourcePath, bytes] : Resources_) {
        WriteScratchFile(scratch.filePath(QString::number(++number)), bytes);
        list += fmt::format("<file alias=\"{}\">{}</file>\n", resourcePath, number);
    }
    list += "</qresource></RCC>\n";
    WriteScratchFile(scratch.filePath("list.qrc"), platform::AsBytes(list));

    platform::TByteWriter library;
    library.WriteBytes(RunResourceCompiler(scratch.filePath("list.qrc")));
    // The digest covers just the packed part, since it is computed before it is appended.
    library.WriteBytes(platform::LibraryDigest(library.Bytes()));
    // A bare file name has an empty parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    platform::SaveFile(path, library.Bytes());
}

}  // namespace assets
