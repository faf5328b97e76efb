#include "browser/BrowserRule.h"

namespace zephyr::browser {

namespace {

// The address as it must stand at `pos` of the command so that, when the command
// line is split into words, it arrives as exactly one unchanged argument: inside
// double quotes the characters that are special there are escaped; elsewhere it
// is put in single quotes. Without this a typed line could add switches of its
// own to the browser's command.
std::string quotedAt(const std::string& command, std::size_t pos, std::string_view address) {
    bool inDouble = false, inSingle = false;
    for (std::size_t i = 0; i < pos; ++i) {
        const char c = command[i];
        if (c == '\\' && !inSingle) { ++i; continue; }
        if (c == '"' && !inSingle) inDouble = !inDouble;
        else if (c == '\'' && !inDouble) inSingle = !inSingle;
    }
    std::string out;
    if (inSingle) {
        for (char c : address) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out;
    }
    if (inDouble) {
        for (char c : address) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
            out += c;
        }
        return out;
    }
    out = "'";
    for (char c : address) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

std::string replaceAll(std::string text, std::string_view what, std::string_view address) {
    for (std::size_t pos = text.find(what); pos != std::string::npos;) {
        const std::string with = quotedAt(text, pos, address);
        text.replace(pos, what.size(), with);
        pos = text.find(what, pos + with.size());
    }
    return text;
}
}  // namespace

RunEffect OpenUrl(std::string_view browserCommand, std::string_view address) {
    const std::string command(browserCommand);
    if (command.find("%1") != std::string::npos)
        return {replaceAll(command, "%1", address), WindowStyle::Maximised};
    if (command.find("-nohome") != std::string::npos)
        return {replaceAll(command, "-nohome", address), WindowStyle::Maximised};
    if (command.find("xplore.exe") != std::string::npos)
        return {command + " " + quotedAt(command + " ", command.size() + 1, address), WindowStyle::Maximised};
    // The file handler takes the rest of its line as one argument as it stands.
    return {std::string(kFileProtocolHandler) + std::string(address), WindowStyle::Normal};
}

}  // namespace zephyr::browser
