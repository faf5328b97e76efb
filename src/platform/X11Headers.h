// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Xlib for the few places that talk to the X server directly. Xlib defines
// macros whose names Qt uses as identifiers; they go once the headers are in.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#undef None
#undef KeyPress
#undef KeyRelease
#undef Bool
#undef Status
#undef FocusIn
#undef FocusOut
#undef Unsorted
