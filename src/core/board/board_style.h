#pragma once

#include <string>
#include <string_view>

#include "core/tables/style_facts.h"
#include "media/graphics/frame_image.h"

namespace core {

// What boards and weapons take from the current style.
class TBoardStyle {
public:
    virtual ~TBoardStyle() = default;

    virtual TStyleId GetStyleIndex() const = 0;

    // Stays valid until the style changes. Raises when the picture is missing.
    virtual const media::TFrameImage& GetFrameImage(std::string_view name, bool styled) = 0;

    // From the main library; empty when it lacks the id.
    virtual std::string LoadString(int id) const = 0;
};

}  // namespace core
