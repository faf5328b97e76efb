// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing freed heap memory back to the system, which the windows do after
// the steps that free the most.
namespace zephyr::platform {

class MemoryTrim {
public:
    virtual ~MemoryTrim() = default;
    virtual void trim() = 0;
};

// The process's own heap.
class HeapTrim final : public MemoryTrim {
public:
    void trim() override;
};

}  // namespace zephyr::platform
