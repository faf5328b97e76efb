// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/CommandLine.h"

#include "core/process/LaunchArgv.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace zephyr::process {

namespace fs = std::filesystem;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The field codes of an Exec= value, deprecated ones included (all dropped).
bool isFieldCode(char c) { return c != '\0' && std::string_view("fFuUdDnNickvm").find(c) != std::string_view::npos; }

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isExecutableFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

// Reads a line by the Windows command-line rules, calling onChar(c, plain) for
// each character that goes into a word (plain: outside quotes and not made by
// an escape), onQuote() for each quote that groups, onBlank() for each blank
// between words. Returns whether the line ends inside a quoted part.
template <typename OnChar, typename OnQuote, typename OnBlank>
bool readWindowsLine(std::string_view line, OnChar onChar, OnQuote onQuote, OnBlank onBlank) {
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '\\') {
            const std::size_t end = std::min(line.find_first_not_of('\\', i), line.size());
            const std::size_t count = end - i;
            if (end < line.size() && line[end] == '"') {
                for (std::size_t k = 0; k < count / 2; ++k) onChar('\\', false);
                if (count % 2 == 0) {
                    i = end;  // the quote groups; read next
                    continue;
                }
                onChar('"', false);
                i = end + 1;
            } else {
                for (std::size_t k = 0; k < count; ++k) onChar('\\', !quoted);
                i = end;
            }
        } else if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                onChar('"', false);  // "" inside quotes: a quote, and the part goes on
                i += 2;
            } else {
                quoted = !quoted;
                onQuote();
                ++i;
            }
        } else if (!quoted && isBlank(c)) {
            onBlank();
            ++i;
        } else {
            onChar(c, !quoted);
            ++i;
        }
    }
    return quoted;
}

// `text` as it must stand inside a quoted part: every quote escaped, and each
// run of backslashes before a quote (or before the end, when a quote follows
// there) doubled.
std::string escapeInQuotes(std::string_view text, bool quoteFollows) {
    std::string out;
    std::size_t run = 0;
    for (const char c : text) {
        if (c == '\\') {
            ++run;
            continue;
        }
        out.append(c == '"' ? 2 * run + 1 : run, '\\');
        out += c;
        run = 0;
    }
    out.append(quoteFollows ? 2 * run : run, '\\');
    return out;
}

std::string unquote(std::string_view s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return std::string(s.substr(1, s.size() - 2));
    return std::string(s);
}

}  // namespace

CommandLineContext CommandLineContext::fromEnvironment() {
    CommandLineContext c;
    if (const char* home = std::getenv("HOME")) c.home = home;
    if (const char* path = std::getenv("PATH")) c.searchPath = path;
    return c;
}

std::optional<Argv> programArgv(std::string_view name, std::vector<std::string> args,
                                const CommandLineContext& context) {
    std::string program = findProgram(name, context.searchPath);
    if (program.empty()) return std::nullopt;
    Argv argv;
    argv.reserve(args.size() + 1);
    argv.push_back(std::move(program));
    for (auto& a : args) argv.push_back(std::move(a));
    return argv;
}

std::string findProgram(std::string_view name, std::string_view searchPath) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return {};
    if (name.find('/') != std::string_view::npos) {
        const fs::path p(name);
        if (!isExecutableFile(p)) return {};
        std::error_code ec;
        const fs::path absolute = fs::absolute(p, ec);
        return ec ? std::string(name) : absolute.lexically_normal().string();
    }
    while (true) {
        const auto colon = searchPath.find(':');
        const std::string_view dir = searchPath.substr(0, colon);
        // An empty entry would mean the current folder: never search there.
        if (!dir.empty()) {
            const fs::path candidate = fs::path(dir) / name;
            if (isExecutableFile(candidate)) return candidate.string();
        }
        if (colon == std::string_view::npos) return {};
        searchPath.remove_prefix(colon + 1);
    }
}

std::vector<std::string> splitWindowsCommandLine(std::string_view line, std::string_view home) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool tildeAlone = false;  // the word so far is an unquoted "~" at its start

    const auto endWord = [&] {
        if (!inWord) return;
        if (tildeAlone) word = std::string(home);
        words.push_back(std::move(word));
        word.clear();
        inWord = false;
        tildeAlone = false;
    };
    const auto onChar = [&](char c, bool plain) {
        if (tildeAlone && plain && c == '/') word = std::string(home);
        tildeAlone = !inWord && plain && c == '~';
        inWord = true;
        word += c;
    };
    const auto onQuote = [&] {
        inWord = true;  // even "" is a word
        tildeAlone = false;
    };
    readWindowsLine(line, onChar, onQuote, endWord);
    endWord();
    return words;
}

std::string quoteForWindowsCommandLine(std::string_view before, std::string_view after, std::string_view argument) {
    const bool inQuotes = readWindowsLine(
        before, [](char, bool) {}, [] {}, [] {});
    // Backslashes of the line on either side join the argument's own runs.
    const std::size_t backslashesBefore = before.size() - (before.find_last_not_of('\\') + 1);
    const std::size_t afterRun = std::min(after.find_first_not_of('\\'), after.size());
    const bool quoteAfter = afterRun < after.size() && after[afterRun] == '"';

    if (!inQuotes) {
        // The line's backslashes before the opening quote stay themselves when doubled.
        return std::string(backslashesBefore, '\\') + '"' + escapeInQuotes(argument, true) + '"';
    }
    // Escaped together with the line's backslashes before it, which are already there.
    const std::string joined = std::string(backslashesBefore, '\\') + std::string(argument);
    return escapeInQuotes(joined, quoteAfter).substr(backslashesBefore);
}

std::optional<std::vector<std::string>> splitDesktopExec(std::string_view exec) {
    // First the escapes every desktop-entry string may hold.
    std::string value;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] != '\\' || i + 1 >= exec.size()) {
            value += exec[i];
            continue;
        }
        switch (const char e = exec[++i]) {
        case 's': value += ' '; break;
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case '\\': value += '\\'; break;
        default:
            value += '\\';
            value += e;
            break;
        }
    }

    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool hadFieldCode = false;
    const auto endWord = [&] {
        // A word that was only field codes expands to nothing and goes.
        if (inWord && !(word.empty() && hadFieldCode)) words.push_back(word);
        word.clear();
        inWord = false;
        hadFieldCode = false;
    };
    const auto percent = [&](std::size_t& i) {
        // i points at '%'.
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (next == '%') {
            word += '%';
            i += 2;
        } else if (isFieldCode(next)) {
            hadFieldCode = true;
            i += 2;
        } else {
            word += '%';  // "100%": the percent sign it was written as
            ++i;
        }
    };

    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            endWord();
            ++i;
        } else if (c == '"') {
            inWord = true;
            ++i;
            bool closed = false;
            while (i < value.size()) {
                const char d = value[i];
                if (d == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (d == '\\' && i + 1 < value.size()) {
                    word += value[i + 1];
                    i += 2;
                } else if (d == '%') {
                    percent(i);
                } else {
                    word += d;
                    ++i;
                }
            }
            if (!closed) return std::nullopt;
        } else if (c == '%') {
            inWord = true;
            percent(i);
        } else if (c == '\\' && i + 1 < value.size()) {
            inWord = true;
            word += value[i + 1];
            i += 2;
        } else {
            inWord = true;
            word += c;
            ++i;
        }
    }
    endWord();
    return words;
}

std::optional<Argv> translateCommandLine(std::string_view line, const CommandLineContext& context) {
    // An argument cannot carry a NUL byte; cutting it there would run something else.
    if (line.find('\0') != std::string_view::npos) return std::nullopt;

    // A line may name the Windows programs the box's rules were first written
    // for; each starts what the typed launch of the same kind starts.
    if (startsWith(line, kFileHandlerPrefix)) return openPathArgv(line.substr(kFileHandlerPrefix.size()), context);
    if (startsWith(line, kEditorPrefix)) return openTextFileArgv(line.substr(kEditorPrefix.size()), context);
    if (startsWith(line, kRegistrarPrefix))
        return registerComponentArgv(unquote(line.substr(kRegistrarPrefix.size())), context);
    if (startsWith(line, kConsolePrefix)) return openConsoleFileArgv(line.substr(kConsolePrefix.size()), context);

    auto words = splitWindowsCommandLine(line, context.home);
    if (words.empty()) return std::nullopt;
    const std::string program = words.front();
    words.erase(words.begin());
    return programArgv(program, std::move(words), context);
}

}  // namespace zephyr::process
