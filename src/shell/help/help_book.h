#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <QImage>
#include <QString>

#include "platform/resource_library.h"

namespace shell {

struct THelpTopic {
    QString Name;
    QString Title;
    QString Page;  // HTML; its links name topics and its images name pictures of the book
};

// A help file. It is a resource library: string 0 lists the topics' names, separated by blanks,
// and any other string names the topic of that context number; each topic is a data resource that
// begins with its title in <h1>; the pictures are icon resources.
class THelpBook {
public:
    // Raises EError when the file is missing or damaged.
    explicit THelpBook(const std::filesystem::path& file);

    // Never empty. The first is the front page.
    const std::vector<THelpTopic>& Topics() const { return Topics_; }

    // Null when there is none of that name.
    const THelpTopic* FindTopic(const QString& name) const;

    // The front page when the context has no topic of its own.
    const THelpTopic& ContextTopic(int context) const;

    // Null when there is none of that name.
    QImage Picture(const QString& name) const;

private:
    std::unique_ptr<platform::TResourceLibrary> Library_;
    std::vector<THelpTopic> Topics_;
};

}  // namespace shell
