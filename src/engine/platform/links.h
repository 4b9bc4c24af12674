#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/text_table.h"

namespace kb {

/// An http or https address without spaces or control characters.
bool isWebAddress(std::string_view address);

/// The configured web links, and the way to the system's browser.
class Links {
public:
    /// Without `launchesBrowser` links are only put on record, as suits a game that has no window.
    Links(const std::filesystem::path& file, bool launchesBrowser);

    /// Empty if there is no such link.
    std::string address(std::string_view name) const;
    void setAddress(const std::string& name, std::string address) { addresses_[name] = std::move(address); }

    /// Does nothing with anything but a web address.
    void open(const std::string& address);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    TextTable addresses_;
    std::vector<std::string> opened_;
    bool launchesBrowser_;
};

}  // namespace kb
