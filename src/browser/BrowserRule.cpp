#include "browser/BrowserRule.h"

namespace zephyr::browser {

namespace {
std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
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
        return {command + " " + std::string(address), WindowStyle::Maximised};
    return {std::string(kFileProtocolHandler) + std::string(address), WindowStyle::Normal};
}

}  // namespace zephyr::browser
