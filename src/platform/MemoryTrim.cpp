// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemoryTrim.h"

#include <malloc.h>

namespace zephyr::platform {
void HeapTrim::trim() { malloc_trim(0); }
}  // namespace zephyr::platform
