#pragma once
namespace zephyr::platform {
// Hands freed heap memory back to the system.
void trimMemory();
}
