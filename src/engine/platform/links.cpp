/*
 * Looks up configured links by name and passes web addresses on to the browser, keeping a record
 * of them.
 */
#include "engine/platform/links.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/core.h>

namespace kb {

bool isWebAddress(std::string_view address) {
    // Read as unsigned, the bytes of UTF-8 letters lie above 0x7f and pass; as signed ones they
    // could count as below a space.
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

Links::Links(const std::filesystem::path& file, bool launchesBrowser) : launchesBrowser_(launchesBrowser) {
    try {
        readTexts(file, addresses_);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{} cannot be read ({}); the game will offer no links.\n", file.string(), error.what());
    }
}

std::string Links::address(std::string_view name) const {
    const auto found = addresses_.find(name);
    return found == addresses_.end() ? std::string() : found->second;
}

void Links::open(const std::string& address) {
    if (!isWebAddress(address)) return;
    // Recorded before the launch and whatever comes of it.
    opened_.push_back(address);
    if (launchesBrowser_) SDL_OpenURL(address.c_str());  // hands it to the opener as one argument, without a shell
}

}  // namespace kb
