// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a command line (one typed in run mode, a browser's registered command,
// written by the Windows rules) into an argument vector for a direct start on
// this desktop. No shell is ever involved: whatever a line holds, it can only
// become the arguments of the one program chosen here.
//
//   "rundll32.exe url.dll,FileProtocolHandler " + X  ->  as opening the path X
//   "notepad " + file                               ->  as opening the help text file
//   "regsvr32 \"x\""                                ->  as registering the component x
//   "mmc.exe " + x                                  ->  as opening the console file x
//   anything else                                   ->  words split by the Windows rules the
//                                                       lines were written for (see
//                                                       splitWindowsCommandLine), the program
//                                                       found through PATH
// (the typed launches: process/LaunchArgv.h)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::process {

// What the translation needs from the environment.
struct CommandLineContext {
    std::string home;        // what "~" stands for
    std::string searchPath;  // the PATH list, ':'-separated
    // HOME and PATH of this process.
    static CommandLineContext fromEnvironment();
};

// argv[0] is the program's full path; the rest are its arguments, exactly.
using Argv = std::vector<std::string>;

inline constexpr std::string_view kFileHandlerPrefix = "rundll32.exe url.dll,FileProtocolHandler ";
inline constexpr std::string_view kEditorPrefix = "notepad ";
inline constexpr std::string_view kRegistrarPrefix = "regsvr32 ";
inline constexpr std::string_view kConsolePrefix = "mmc.exe ";

// The argument vector for a command line, or nullopt when nothing can run
// (program not found, an empty line, a NUL byte, a shortcut that leads nowhere).
std::optional<Argv> translateCommandLine(std::string_view commandLine, const CommandLineContext& context);

// Splits a line into words as a Windows program splits its command line (the
// rules of the Microsoft C runtime): blanks separate words; only double quotes
// group words, and they may start or end anywhere in a word; an apostrophe is
// an ordinary character. Backslashes are ordinary unless a double quote follows
// them: then 2n backslashes give n and the quote groups, 2n+1 give n and a
// literal quote. Inside a quoted part "" is a literal quote and the part goes
// on. An unbalanced quote runs to the end of the line. An unquoted "~" or "~/"
// at the start of a word becomes the home folder. Nothing else is expanded.
std::vector<std::string> splitWindowsCommandLine(std::string_view line, std::string_view home);

// The text to put between `before` and `after` so that the word splitting above
// gives back `argument` exactly, as part of the word it lands in: no blank,
// quote or backslash in it can end that word or reach past it. The rest of the
// line keeps its words too, unless a quote touches the argument outside a quoted
// part (two quotes in a row read as a literal one).
std::string quoteForWindowsCommandLine(std::string_view before, std::string_view after, std::string_view argument);

// The program found through the search path, followed by the arguments;
// nullopt when the program is not found.
std::optional<Argv> programArgv(std::string_view name, std::vector<std::string> args,
                                const CommandLineContext& context);

// The full path of an executable: a name holding "/" is taken as it stands,
// any other name is looked up in the ':'-separated search path. "" when none.
std::string findProgram(std::string_view name, std::string_view searchPath);

// The words of a desktop entry's Exec= value: its escapes and quoting undone,
// field codes (%f %u %i ...) dropped, "%%" kept as "%". A "%" that starts no
// field code (a lone one, as in "100%") is taken as the "%" it was meant to be.
// nullopt when malformed.
std::optional<std::vector<std::string>> splitDesktopExec(std::string_view exec);

}  // namespace zephyr::process
