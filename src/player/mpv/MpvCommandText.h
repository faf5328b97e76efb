// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// mpv's command text (the form of its input.conf): the one way to hand the
// engine several commands in a single call, which it then runs in order.
#include <span>
#include <string>
#include <string_view>

namespace zephyr::player {

// `text` as one argument of a command: in double quotes, with the quote and
// backslash escaped and every control character written as \xHH, so that no
// byte of it can end the argument or the command.
std::string mpvQuoted(std::string_view text);

// "loadfile <entry> <mode>" for each entry, in order, joined with ";". Each
// runs with the "raw" prefix, so that "${...}" in a name stays as written,
// and "no-osd".
std::string mpvLoadCommands(std::span<const std::string> entries, std::string_view mode);

}  // namespace zephyr::player
