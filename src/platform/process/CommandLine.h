#pragma once
// Turns the command lines the program builds (the Windows-style ones its rules
// speak in) into an argument vector for a direct start on this desktop. No shell
// is ever involved: whatever a line holds, it can only become the arguments of
// the one program chosen here.
//
//   "rundll32.exe url.dll,FileProtocolHandler " + X  ->  xdg-open X
//   "notepad " + file                               ->  xdg-open file
//   "regsvr32 \"x\""                                ->  wine regsvr32 x   (only with wine on PATH)
//   "mmc.exe " + x                                  ->  wine mmc.exe x    (only with wine on PATH)
//   anything else                                   ->  words split as a POSIX shell would
//                                                       (quotes, backslashes, a leading "~"),
//                                                       the program found through PATH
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
// (program not found, unbalanced quotes, an empty line, a NUL byte, a shortcut
// that leads nowhere).
std::optional<Argv> translateCommandLine(std::string_view commandLine, const CommandLineContext& context);

// Shell-style word splitting: blanks separate words; '...' is literal; "..."
// keeps $ ` " \ and newline escapable by a backslash; a backslash outside quotes
// takes the next character literally (backslash-newline joins lines); an unquoted
// "~" or "~/" at the start of a word becomes the home folder. Nothing else is
// expanded. nullopt for an unterminated quote.
std::optional<std::vector<std::string>> splitShellWords(std::string_view line, std::string_view home);

// The full path of an executable: a name holding "/" is taken as it stands,
// any other name is looked up in the ':'-separated search path. "" when none.
std::string findProgram(std::string_view name, std::string_view searchPath);

// The words of a desktop entry's Exec= value: its escapes and quoting undone,
// field codes (%f %u %i ...) dropped, "%%" kept as "%". nullopt when malformed.
std::optional<std::vector<std::string>> splitDesktopExec(std::string_view exec);

}  // namespace zephyr::process
