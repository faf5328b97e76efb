// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/HandoverRules.h"

#include "commandbox/Vocabulary.h"
#include "text/Utf8.h"

namespace zephyr::commandbox {

std::string withoutQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

std::optional<std::string> handOverTextOf(std::string_view executeString) {
    // substr cuts short texts without throwing, so anything shorter than the prefix simply fails
    // to match. No prefix gives nullopt, while a prefix followed only by quotes gives an empty
    // string; HandoverInbox::receive queues neither, but starts its timer for both.
    if (executeString.substr(0, kCommandLinePrefix.size()) != kCommandLinePrefix) return std::nullopt;
    return withoutQuotes(executeString.substr(kCommandLinePrefix.size()));
}

bool handOverPlays(std::string_view text) { return isMediaEnding(text::lastChars(text, 4)); }

HandoverTimerOutcome onHandoverTimer(std::string_view pendingText) {
    return pendingText.empty() ? HandoverTimerOutcome::StartBalloonTimer : HandoverTimerOutcome::RunHandover;
}

std::string commandLineString(std::string_view commandLine) {
    return std::string(kCommandLinePrefix) + std::string(commandLine);
}

}  // namespace zephyr::commandbox
