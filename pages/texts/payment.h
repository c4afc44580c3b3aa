#pragma once

#include "pages/texts/contact.h"

#include <string_view>

namespace pages::texts {

inline constexpr std::string_view paymentRequest =
    "If you find Mirrowin helpful, please pay for it by post, sending your payment to the address below. "
    "Enclose your own postal or e-mail address if you would like to be told whenever an updated version of "
    "this program is issued.";

inline const std::string paymentAddress = contact::name + ", " + contact::postal;

} // namespace pages::texts
