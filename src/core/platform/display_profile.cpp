/*
 * Connects to the X server, finds the default screen's root window and copies the profile property
 * from it; a failure at any step gives an empty result.
 */
#include "core/platform/display_profile.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace vlx {

namespace {

constexpr int sizeLimit = 1000000;
constexpr std::string_view propertyName = "_ICC_PROFILE";

template <class Reply>
auto ownReply(Reply* reply)
{
    // xcb allocates replies with malloc and leaves them to the caller, so free() must release
    // them.
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

} // namespace

std::vector<uint8_t> readDisplayProfile()
{
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(xcb_connect(nullptr, &screenNumber),
                                                                                    xcb_disconnect);
    xcb_connection_t* server = connection.get();
    // xcb_connect() returns an object even when it fails, so the error is asked for here and the
    // object is still disconnected.
    if (xcb_connection_has_error(server))
        return {};

    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(server));
    // Stopping at the last remaining screen keeps screen.data valid for the request below.
    for (; screenNumber > 0 && screen.rem > 1; --screenNumber)
        xcb_screen_next(&screen);

    const auto atomRequest = xcb_intern_atom(server, /*only_if_exists=*/1, propertyName.size(), propertyName.data());
    const auto atom = ownReply(xcb_intern_atom_reply(server, atomRequest, nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};

    // The length counts 4-byte units: 250000 of them are 1000000 bytes. A longer property arrives
    // cut to that size, which the check below rejects.
    const auto request =
        xcb_get_property(server, /*delete=*/0, screen.data->root, atom->atom, XCB_GET_PROPERTY_TYPE_ANY,
                         /*long_offset=*/0, /*long_length=*/sizeLimit / 4);
    const auto property = ownReply(xcb_get_property_reply(server, request, nullptr));
    const int size = property ? xcb_get_property_value_length(property.get()) : 0;
    if (size <= 0 || size >= sizeLimit)
        return {};
    const auto* bytes = static_cast<const uint8_t*>(xcb_get_property_value(property.get()));
    return {bytes, bytes + size};
}

} // namespace vlx
