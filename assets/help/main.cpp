// Bakes the help file, in the format that shell/help/help_book.h describes. Arguments: the
// drawings' folder, the topics' folder, the help file.

#include <array>
#include <set>
#include <string>

#include <QRegularExpression>

#include "assets/drawing/baker_main.h"
#include "assets/drawing/encoding.h"
#include "assets/main/artwork.h"
#include "assets/packing/library_writer.h"
#include "platform/files.h"

namespace assets {
namespace {

using platform::TResourceKind;

// Marks a topic without a context number. It is also the number of the string that lists all the
// topics, so no topic can have 0 as its context.
constexpr int kNoContext = 0;
constexpr int kPictureSide = 48;
constexpr int kLogoWidth = 240;

struct TTopic {
    const char* Name;
    int Context = kNoContext;
};

// In the order of the viewer's list.
constexpr std::array kTopics{
    TTopic{"welcome", 1},        TTopic{"playing", 3},     TTopic{"modes"},
    TTopic{"network"},           TTopic{"weapons"},        TTopic{"defenses"},
    TTopic{"shop", 44},          TTopic{"equipment", 115}, TTopic{"skill", 45},
    TTopic{"scores", 47},        TTopic{"styles", 38},     TTopic{"options", 84},
    TTopic{"configuration", 46}, TTopic{"folder", 122},    TTopic{"not_saved", 119},
    TTopic{"password", 123},
};

// A picture's source is the name of a drawing.
void CollectDrawings(const platform::TBytes& page, std::set<std::string>& drawings) {
    const QRegularExpression source("src=\"([^\"]+)\"");
    for (const auto& match : source.globalMatch(QString::fromUtf8(page))) {
        // The set takes a name once, however many pages show the picture, and yields the names
        // sorted, so the pictures are added in the same order on every run.
        drawings.insert(match.captured(1).toStdString());
    }
}

void Bake(const TBakerArguments& arguments) {
    TLibraryWriter library;
    std::string contents;
    std::set<std::string> drawings;
    for (const TTopic& topic : kTopics) {
        const std::string name = topic.Name;
        const platform::TBytes page = platform::LoadFile(arguments.at(1) / (name + ".html"));
        CollectDrawings(page, drawings);
        library.Add(TResourceKind::RcData, name, page);
        if (topic.Context != kNoContext) {
            // Leads from a context number to the name of its page: 44 gives "shop".
            library.AddString(topic.Context, name);
        }
        // Every name is followed by a space, the last one too.
        contents += name + ' ';
    }
    library.AddString(kNoContext, contents);

    const TArtwork artwork(arguments.at(0));
    for (const std::string& name : drawings) {
        // The name found in the page serves both as the resource's name and as the drawing's path.
        // The logo alone is not square: it becomes 240 by 120 pixels.
        library.Add(
            TResourceKind::Icon, name,
            ToPng(name == "logo" ? artwork.Logo(kLogoWidth) : artwork.Icon(name, kPictureSide)));
    }
    // The help file's path is first used here, so a page or a drawing that raises an error leaves
    // that file untouched.
    library.Save(arguments.at(2));
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    return assets::RunBaker(argc, argv, assets::Bake);
}
