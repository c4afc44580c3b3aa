#pragma once

#include <string_view>

namespace pages::texts {

inline constexpr std::string_view onUsingAddresses =
    "     Internet Wendlecote pages can be reached at the addresses below, though most of those listed are "
    "only placeholders. Click just before the ''http'' that begins an address, then highlight and copy the "
    "address. (The Tab key moves from address to address.) Next, open Netscape, Internet Explorer or any "
    "other web browser, paste the address into the long box below its menu and toolbar, and press ENTER.";

} // namespace pages::texts
