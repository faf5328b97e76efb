#pragma once
// How an address reaches the user's browser: by the registered browser command
// when it has a form we recognise, otherwise by the system's file handler.
#include "core/Effects.h"

#include <string>
#include <string_view>

namespace zephyr::browser {

inline constexpr std::string_view kFileProtocolHandler = "rundll32.exe url.dll,FileProtocolHandler ";

// The command line that opens `address`, given the registered browser command
// ("" when none is known). The address is inserted as it is.
RunEffect OpenUrl(std::string_view browserCommand, std::string_view address);

}  // namespace zephyr::browser
