// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLog.h"

#include <array>

namespace zephyr::app {

// Names effects for the log and reports those that no handler takes. effectKindName() looks a name
// up by the variant's index, and warnUnhandled() puts it into a warning in the category defined
// here.
Q_LOGGING_CATEGORY(lcApp, "zephyr.app", QtInfoMsg)

namespace {
// In the order of the Effect variant.
constexpr std::array<std::string_view, 16> kKindNames{
    "open path",         "open help",        "register component", "open console file", "run command line",
    "open web",          "message",          "show window",        "clear lyrics",      "apply opacity",
    "set player url",    "load lyrics file", "move box controls",  "balloon",           "set clipboard",
    "launch application"};
// This compares only the counts: swapping two kinds in Effect still compiles, but logs the wrong
// names, so both lists must change together.
static_assert(kKindNames.size() == std::variant_size_v<Effect>, "every effect kind has a name");
}  // namespace

std::string_view effectKindName(const Effect& effect) { return kKindNames.at(effect.index()); }

void warnUnhandled(const Effect& effect) {
    const std::string_view kind = effectKindName(effect);
    qCWarning(lcApp).noquote() << "no part of the program carries out the effect \"" +
                                      QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())) +
                                      "\"; it was dropped";
}

}  // namespace zephyr::app
