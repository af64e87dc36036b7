/*
 * Reads the state of an X display over one xcb connection: window properties describe the windows,
 * an image request gives the pixels, and the XTEST and DAMAGE extensions time a key press. The
 * public methods rest on small queries, each a round trip to the server. Windows can vanish
 * between two queries, so a missing reply about a window counts as empty or absent, while a failed
 * capture or atom lookup raises platform::EError.
 */
#include "tests/e2e/driver/screen.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "platform/bytes.h"
#include "platform/errors.h"

namespace tests {
namespace {

using platform::TRect;
using TClock = std::chrono::steady_clock;

// Counted in units of four bytes, so a value is cut after 16384 bytes.
constexpr uint32_t kLongestProperty = 4096;

// Null when the request failed.
template <typename TReply>
auto Own(TReply* reply) {
    // xcb allocates replies and events with malloc, so they are released with free.
    return std::unique_ptr<TReply, decltype(&std::free)>(reply, &std::free);
}

std::vector<uint32_t> ReadNumbers(platform::TByteView bytes) {
    platform::TByteReader reader(bytes);
    // Whole numbers only: ten bytes give two, and the last two bytes are dropped.
    std::vector<uint32_t> numbers(bytes.size() / sizeof(uint32_t));
    std::ranges::generate(numbers, [&] { return reader.ReadU32(); });
    return numbers;
}

void Synchronize(xcb_connection_t* connection) {
    // The server handles a connection's requests in order, so this reply shows that all earlier
    // ones have been carried out.
    Own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool AwaitDamage(xcb_connection_t* connection, const TRect& area, TClock::time_point deadline) {
    // The server assigns an extension's event codes at run time, so the code is a base plus an
    // offset.
    const int damaged =
        xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    while (TClock::now() < deadline) {
        const auto event = Own(xcb_poll_for_event(connection));
        if (!event) {
            pollfd socket{.fd = xcb_get_file_descriptor(connection), .events = POLLIN};
            // Sleeps until something arrives, but for 1 ms at most, so that the deadline is
            // checked again.
            poll(&socket, 1, 1);
        } else if (event->response_type == damaged) {
            const auto drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->area;
            const TRect bounds = platform::MakeBounds(drawn.x, drawn.y, drawn.width, drawn.height);
            if (IntersectRect(bounds, area).HasArea()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

TScreen::TScreen(const std::string& display) : Connection_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(Connection_) != 0) {
        // A failed xcb_connect still returns an object to release, and the destructor does not run
        // when the constructor throws.
        xcb_disconnect(Connection_);
        throw platform::EError("Cannot open the display " + display);
    }
    Root_ = xcb_setup_roots_iterator(xcb_get_setup(Connection_)).data->root;
    // DAMAGE wants the version agreed before its other requests; the answer itself is not needed.
    xcb_discard_reply(Connection_, xcb_damage_query_version(Connection_, 1, 1).sequence);
}

TScreen::~TScreen() {
    xcb_disconnect(Connection_);
}

bool TScreen::HasWindowManager() const {
    return !Numbers(Root_, "_NET_SUPPORTING_WM_CHECK").empty() &&
           !Numbers(Root_, "_NET_WORKAREA").empty();
}

std::vector<TWindow> TScreen::Windows() const {
    // Read before the list in a request of its own, so a window activated in between is still
    // reported as inactive.
    const auto active = Numbers(Root_, "_NET_ACTIVE_WINDOW");
    const uint32_t hidden = Atom("_NET_WM_STATE_HIDDEN");
    std::vector<TWindow> windows;
    for (const uint32_t id : Numbers(Root_, "_NET_CLIENT_LIST_STACKING")) {
        const auto process = Numbers(id, "_NET_WM_PID");
        // A window that has closed since the list was read has no bounds and is left out.
        if (const auto bounds = Bounds(id)) {
            // The frame extents are four widths, and one above zero is enough: {1, 1, 20, 5} is
            // framed, while {0, 0, 0, 0} or a missing property is not. Process is 0 when the
            // window names none.
            windows.push_back({
                .Id = id,
                .Process = process.empty() ? 0 : static_cast<int>(process.front()),
                .Title = Property(id, "_NET_WM_NAME"),
                .Bounds = *bounds,
                .Framed = std::ranges::any_of(Numbers(id, "_NET_FRAME_EXTENTS"), std::identity()),
                .Active = std::ranges::count(active, id) > 0,
                .Minimised = std::ranges::count(Numbers(id, "_NET_WM_STATE"), hidden) > 0,
            });
        }
    }
    return windows;
}

size_t TScreen::PopupCount() const {
    const auto tree =
        Own(xcb_query_tree_reply(Connection_, xcb_query_tree(Connection_, Root_), nullptr));
    if (!tree) {
        return 0;
    }
    const std::span children(xcb_query_tree_children(tree.get()), tree->children_len);
    return std::ranges::count_if(children, [&](uint32_t id) {
        const auto state = Own(xcb_get_window_attributes_reply(
            Connection_, xcb_get_window_attributes(Connection_, id), nullptr));
        // Override-redirect windows bypass the window manager. Of these, only the ones now visible
        // that name their process are counted.
        return state && state->override_redirect != 0 &&
               state->map_state == XCB_MAP_STATE_VIEWABLE && !Numbers(id, "_NET_WM_PID").empty();
    });
}

TPicture TScreen::Capture(const TRect& area) const {
    // Leaves out the planes above the colours, so the top byte is 0, as TPicture has it.
    constexpr uint32_t kColourPlanes = 0xFFFFFF;
    const auto request = xcb_get_image(
        Connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, Root_, static_cast<int16_t>(area.Left),
        static_cast<int16_t>(area.Top), area.Width(), area.Height(), kColourPlanes);
    const auto image = Own(xcb_get_image_reply(Connection_, request, nullptr));
    if (!image) {
        throw platform::EError("The area to capture does not lie on the screen");
    }
    const auto length = static_cast<size_t>(xcb_get_image_data_length(image.get()));
    return {RectSize(area), ReadNumbers({xcb_get_image_data(image.get()), length})};
}

std::optional<std::chrono::nanoseconds> TScreen::TimeKeyToDrawing(
    uint8_t keyCode, const TRect& area, std::chrono::milliseconds limit) const {
    const auto send = [&](uint8_t type) {
        // xcb buffers requests, so without the flush the key could wait unsent while the time
        // runs.
        xcb_test_fake_input(Connection_, type, keyCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(Connection_);
    };
    const xcb_damage_damage_t watch = xcb_generate_id(Connection_);
    // At this level each drawing is reported as its own event, with no need to clear earlier
    // damage first.
    xcb_damage_create(Connection_, watch, Root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // The watch must be in force before the key goes down. Emptying the queue then keeps an
    // earlier drawing from being taken for the answer.
    Synchronize(Connection_);
    while (Own(xcb_poll_for_event(Connection_))) {
    }

    const auto pressed = TClock::now();
    send(XCB_KEY_PRESS);
    const bool drawn = AwaitDamage(Connection_, area, pressed + limit);
    const auto elapsed = TClock::now() - pressed;

    xcb_damage_destroy(Connection_, watch);
    // Sent even when nothing was drawn, or the key would stay down for the rest of the test.
    send(XCB_KEY_RELEASE);
    return drawn ? std::optional(elapsed) : std::nullopt;
}

std::string TScreen::Property(uint32_t window, const std::string& name) const {
    // Any type is accepted, so texts, numbers and atoms are all read this way. The first 0 leaves
    // the property in place.
    const auto request = xcb_get_property(Connection_, 0, window, Atom(name),
                                          XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestProperty);
    const auto reply = Own(xcb_get_property_reply(Connection_, request, nullptr));
    if (!reply) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
}

std::vector<uint32_t> TScreen::Numbers(uint32_t window, const std::string& name) const {
    // The text is only a carrier of bytes here: 16 bytes of frame extents become four numbers.
    return ReadNumbers(platform::AsBytes(Property(window, name)));
}

uint32_t TScreen::Atom(const std::string& name) const {
    // The 0 has the server create an unknown name, so a property nobody has set yet still gets an
    // atom.
    const auto request = xcb_intern_atom(Connection_, 0, name.size(), name.data());
    const auto reply = Own(xcb_intern_atom_reply(Connection_, request, nullptr));
    if (!reply) {
        throw platform::EError("The display is gone");
    }
    return reply->atom;
}

std::optional<TRect> TScreen::Bounds(uint32_t window) const {
    const auto size =
        Own(xcb_get_geometry_reply(Connection_, xcb_get_geometry(Connection_, window), nullptr));
    // Geometry is relative to the parent, which may be the window manager's frame, so the window's
    // corner is translated to the root: at (1, 20) in a frame at (100, 50) it gives (101, 70).
    const auto origin = Own(xcb_translate_coordinates_reply(
        Connection_, xcb_translate_coordinates(Connection_, window, Root_, 0, 0), nullptr));
    if (!size || !origin) {
        return std::nullopt;
    }
    return platform::MakeBounds(origin->dst_x, origin->dst_y, size->width, size->height);
}

}  // namespace tests
