#pragma once

#include <filesystem>

#include <QIcon>
#include <QPalette>

#include "browser/image_list.h"

namespace browser {

// The tool bars' pictures, tinted in the desktop's colours. An icon shows its hot picture under the
// pointer, and is empty when the folder lacks its file.
class TButtonImages {
public:
    static constexpr QSize kMainSize{32, 20};
    static constexpr QSize kLinkSize{16, 16};

    TButtonImages(const std::filesystem::path& folder, const QPalette& palette);

    QIcon MainIcon(size_t index) const;
    QIcon LinkIcon() const;

private:
    TImageList MainImages_;
    TImageList HotMainImages_;
    TImageList LinksImages_;
    TImageList HotLinksImages_;
};

}  // namespace browser
