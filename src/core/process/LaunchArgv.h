// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The argument vector for each launch the program's rules ask for, for a direct
// start on this desktop. No shell is ever involved.
//
//   open a path               ->  xdg-open path (a missing local path may name a
//                                 shortcut beside it: see openPathArgv)
//   open the help text        ->  xdg-open file
//   register a component      ->  wine regsvr32 path   (only with wine on PATH)
//   open a console file       ->  wine mmc.exe path    (only with wine on PATH)
//   run a command line        ->  process/CommandLine.h
//   start an application      ->  none: GIO starts its desktop entry
// A leading "~/" in a path is the home folder.
#include "core/Effects.h"
#include "core/process/CommandLine.h"

#include <optional>
#include <string>
#include <string_view>

namespace zephyr::process {

// The argument vector for a launch, or nullopt when nothing can run (program
// not found, nothing to open, a NUL byte, a shortcut that leads nowhere or was
// not read whole). `why`, when given, receives the reason where one is known.
std::optional<Argv> launchArgv(const LaunchEffect& effect, const CommandLineContext& context,
                               std::string* why = nullptr);

// The desktop's handler on a path or address. A local path that is missing may
// name a shortcut beside it (".lnk", ".LNK", ".Lnk", ".desktop" added): a link
// opens its target, a desktop entry its program or address.
std::optional<Argv> openPathArgv(std::string_view path, const CommandLineContext& context, std::string* why = nullptr);
// The desktop entry that opening a path would read: a missing local path's
// shortcut beside it (a desktop entry, or a link to a ".desktop" file), or
// nullopt when opening the path reads none.
std::optional<std::string> shortcutEntryFile(std::string_view path, const CommandLineContext& context);
std::optional<Argv> openTextFileArgv(std::string_view path, const CommandLineContext& context);
std::optional<Argv> registerComponentArgv(std::string_view path, const CommandLineContext& context);
std::optional<Argv> openConsoleFileArgv(std::string_view path, const CommandLineContext& context);

}  // namespace zephyr::process
