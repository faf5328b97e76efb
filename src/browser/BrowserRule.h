#pragma once
// How an address reaches the user's browser: by the registered browser command
// when it has a form we recognise, otherwise by the system's file handler.
#include "core/Effects.h"
#include "platform/process/CommandLine.h"

#include <string>
#include <string_view>

namespace zephyr::browser {

// The command line that hands the rest of the line to the system's file handler.
inline constexpr std::string_view kFileProtocolHandler = process::kFileHandlerPrefix;

// The command line that opens `address`, given the registered browser command
// ("" when none is known). The browser receives the address exactly as given,
// as one argument: where it goes into the browser's command it is quoted for
// the command line's word splitting.
RunEffect OpenUrl(std::string_view browserCommand, std::string_view address);

}  // namespace zephyr::browser
