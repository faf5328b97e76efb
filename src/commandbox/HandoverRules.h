// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the running copy treats what a second copy hands over. The execute handler
// only stores the text and starts the hand-over timer; the action runs in the
// timer, after the second copy has had its answer.
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::commandbox {

inline constexpr std::string_view kCountString = "Count";
inline constexpr std::string_view kCommandLinePrefix = "CommandLine=";

// The text with every double-quote character removed.
std::string withoutQuotes(std::string_view text);

// For an execute string that begins with "CommandLine=" (exact case), the
// hand-over text: the rest without double quotes. nullopt for anything else,
// which counts like "Count".
std::optional<std::string> handOverTextOf(std::string_view executeString);

// Whether acting on a hand-over text plays it (it ends in a media ending), so a
// start given it may ready the media engine beforehand.
bool handOverPlays(std::string_view text);

// What the hand-over timer does when it fires with the pending text.
enum class HandoverTimerOutcome {
    RunHandover,        // act on the text, stop the balloon timer, empty the text
    StartBalloonTimer,  // nothing to act on: the already-running balloon follows
};
HandoverTimerOutcome onHandoverTimer(std::string_view pendingText);

// The second copy's messages, in order.
std::string commandLineString(std::string_view commandLine);

}  // namespace zephyr::commandbox
