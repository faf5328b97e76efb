// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program object's logging category, "zephyr.app": what it was asked to do
// and could not hand to any part.
#include "core/Effects.h"

#include <QLoggingCategory>
#include <string_view>

namespace zephyr::app {

Q_DECLARE_LOGGING_CATEGORY(lcApp)

// The kind of an effect, as the log names it.
std::string_view effectKindName(const Effect& effect);

// An effect that no part carries out: dropped, with a warning.
void warnUnhandled(const Effect& effect);

}  // namespace zephyr::app
