// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/LaunchArgv.h"

#include "core/process/DesktopEntry.h"
#include "text/HomePath.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace zephyr::process {

namespace fs = std::filesystem;

namespace {

using text::expandHome;

// An entry is there, even a link whose target is gone.
bool entryExists(const fs::path& p) {
    std::error_code ec;
    // The link itself is asked about, not what it points to, so a dangling link counts as there. A
    // status that cannot be had counts as absent instead of throwing.
    return fs::exists(fs::symlink_status(p, ec));
}

// An empty target gives no launch, so callers can hand over an empty path or an absent URL
// unchecked. The target travels as one argument, so spaces in it need no quoting.
std::optional<Argv> xdgOpen(std::string target, const CommandLineContext& context) {
    if (target.empty()) return std::nullopt;
    return programArgv("xdg-open", {std::move(target)}, context);
}

// Type decides which key is read: exactly "Link" takes URL, while anything else, an absent Type
// included, takes Exec. A Link without a URL opens nothing; it does not fall back to Exec.
std::optional<Argv> openDesktopEntry(std::string_view text, const CommandLineContext& context) {
    if (!isDesktopEntry(text)) return std::nullopt;
    if (desktopEntryValue(text, "Type") == "Link") return xdgOpen(desktopEntryValue(text, "URL"), context);
    auto words = splitDesktopExec(desktopEntryValue(text, "Exec"));
    if (!words || words->empty()) return std::nullopt;
    // Copied out before the erase below, which shifts the remaining words down over the first.
    // Only this word has "~/" put in here.
    const std::string program = expandHome(words->front(), context.home);
    words->erase(words->begin());
    return programArgv(program, std::move(*words), context);
}

// The case must match: "x.DESKTOP" does not count, nor does a file named just ".desktop", which
// has no extension as std::filesystem sees it.
bool looksLikeDesktopFile(const fs::path& p) { return p.extension() == ".desktop"; }

// Shortcut files beside a missing path, in the order they are tried.
constexpr std::array<std::string_view, 4> kShortcutEndings = {".lnk", ".LNK", ".Lnk", ".desktop"};

// The entry's program, or nothing (and why) when the file was not read whole.
std::optional<Argv> openDesktopFile(const fs::path& file, const CommandLineContext& context, std::string* why) {
    const ShortcutText read = readShortcutFile(file);
    if (!read.text) {
        if (why) *why = read.refusal;
        return std::nullopt;
    }
    // A text file holds no NUL byte; a value cut at one would open something else.
    if (read.text->find('\0') != std::string::npos) {
        if (why) *why = "the shortcut holds a NUL byte";
        return std::nullopt;
    }
    // An entry that was read whole but has nothing to run gives nullopt with `why` left untouched.
    return openDesktopEntry(*read.text, context);
}

// Opens a shortcut file: a link opens its target, a desktop entry its program.
std::optional<Argv> openShortcut(const fs::path& shortcut, const CommandLineContext& context, std::string* why) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(shortcut, ec))) {
        fs::path target = fs::read_symlink(shortcut, ec);
        if (ec) return std::nullopt;
        // A relative link counts from the folder it lies in, not from the working directory:
        // "../b/x" in /home/a becomes /home/a/../b/x.
        if (target.is_relative()) target = shortcut.parent_path() / target;
        if (!fs::exists(target, ec)) return std::nullopt;  // a link that leads nowhere
        // Only a link to a regular ".desktop" file is read as an entry; a folder of that name, or
        // another target, goes to the desktop's handler.
        if (looksLikeDesktopFile(target) && fs::is_regular_file(target, ec))
            return openDesktopFile(target, context, why);
        return xdgOpen(target.lexically_normal().string(), context);
    }
    // A plain file is read as a desktop entry whatever its ending, ".lnk" included; a folder or
    // pipe with such a name opens nothing.
    if (!fs::is_regular_file(shortcut, ec)) return std::nullopt;
    return openDesktopFile(shortcut, context, why);
}

// A registration or console command needs the Windows program loader.
std::optional<Argv> underWine(std::string_view windowsProgram, std::string argument,
                              const CommandLineContext& context) {
    if (argument.empty()) return std::nullopt;
    return programArgv("wine", {std::string(windowsProgram), std::move(argument)}, context);
}

}  // namespace

std::optional<Argv> openPathArgv(std::string_view path, const CommandLineContext& context, std::string* why) {
    std::string target = expandHome(path, context.home);
    // Addresses and relative paths go to the handler as they are; the shortcut search below needs
    // an absolute path. An empty target ends as nullopt in xdgOpen.
    if (target.empty() || target.front() != '/') return xdgOpen(std::move(target), context);
    if (entryExists(target)) return xdgOpen(std::move(target), context);
    for (const auto ending : kShortcutEndings) {
        const fs::path shortcut = target + std::string(ending);
        // The first ending present settles it, even when it opens nothing: a dangling Game.lnk
        // hides a good Game.desktop.
        if (entryExists(shortcut)) return openShortcut(shortcut, context, why);
    }
    return std::nullopt;
}

// Repeats the choices of openPathArgv and openShortcut without reading the file, so a change to
// the link handling there must be made here too.
std::optional<std::string> shortcutEntryFile(std::string_view path, const CommandLineContext& context) {
    const std::string target = expandHome(path, context.home);
    if (target.empty() || target.front() != '/' || entryExists(target)) return std::nullopt;
    for (const auto ending : kShortcutEndings) {
        const fs::path shortcut = target + std::string(ending);
        if (!entryExists(shortcut)) continue;
        // The first ending there decides, as openPathArgv has it.
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(shortcut, ec))) {
            fs::path linked = fs::read_symlink(shortcut, ec);
            if (ec) return std::nullopt;
            if (linked.is_relative()) linked = shortcut.parent_path() / linked;
            // openShortcut hands any other live target to xdg-open without reading an entry, so
            // there is none to name.
            if (looksLikeDesktopFile(linked) && fs::is_regular_file(linked, ec))
                return linked.lexically_normal().string();
            return std::nullopt;
        }
        if (fs::is_regular_file(shortcut, ec)) return shortcut.string();
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Argv> openTextFileArgv(std::string_view path, const CommandLineContext& context) {
    return xdgOpen(expandHome(path, context.home), context);
}

std::optional<Argv> registerComponentArgv(std::string_view path, const CommandLineContext& context) {
    return underWine("regsvr32", expandHome(path, context.home), context);
}

std::optional<Argv> openConsoleFileArgv(std::string_view path, const CommandLineContext& context) {
    return underWine("mmc.exe", expandHome(path, context.home), context);
}

std::optional<Argv> launchArgv(const LaunchEffect& effect, const CommandLineContext& context, std::string* why) {
    return std::visit(
        [&](const auto& e) -> std::optional<Argv> {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, RunCommandLineEffect>) {
                return translateCommandLine(e.commandLine, context);
            } else if constexpr (std::is_same_v<T, LaunchApplicationEffect>) {
                return std::nullopt;  // started through the desktop's application launching, not an argv
            } else {
                // An argument cannot carry a NUL byte; cutting it there would open something else.
                if (e.path.find('\0') != std::string::npos) return std::nullopt;
                // Only this branch gets `why`; for the other effects a nullopt leaves it as the
                // caller set it.
                if constexpr (std::is_same_v<T, OpenPathEffect>) return openPathArgv(e.path, context, why);
                if constexpr (std::is_same_v<T, OpenHelpEffect>) return openTextFileArgv(e.path, context);
                if constexpr (std::is_same_v<T, RegisterComponentEffect>) return registerComponentArgv(e.path, context);
                if constexpr (std::is_same_v<T, OpenConsoleFileEffect>) return openConsoleFileArgv(e.path, context);
                // The path is the whole vector: no "~/" is put in and no program lookup is made.
                if constexpr (std::is_same_v<T, StartProgramEffect>) return Argv{e.path};
            }
        },
        effect);
}

}  // namespace zephyr::process
