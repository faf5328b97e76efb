#include "platform/MemoryTrim.h"

#include <malloc.h>

namespace zephyr::platform {
void RFSize() { malloc_trim(0); }
}  // namespace zephyr::platform
