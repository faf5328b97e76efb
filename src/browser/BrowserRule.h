// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an address reaches the user's browser: by the registered browser command
// when it has a form we recognise, otherwise by the system's file handler.
#include "core/Effects.h"
#include "core/process/CommandLine.h"

#include <string>
#include <string_view>

namespace zephyr::browser {

// The launch that opens `address`, given the registered browser command ("" when
// none is known): the browser's command line, or else the desktop's handler on
// the address. The browser receives the address exactly as given, as one
// argument: where it goes into the browser's command it is quoted for the
// command line's word splitting.
LaunchEffect launchForAddress(std::string_view browserCommand, std::string_view address);

}  // namespace zephyr::browser
