// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File access checked as an ordinary user for this thread, also when the tests
// run as root (who reads any folder): the file-system uid is switched, which
// drops the privilege to bypass permissions until it is switched back.
#include <filesystem>
#include <sys/fsuid.h>
#include <sys/stat.h>

namespace zephyr::test {

class UnprivilegedFiles {
public:
    static constexpr uid_t kNobody = 65534;
    UnprivilegedFiles() : previous_(static_cast<uid_t>(::setfsuid(kNobody))) {}
    ~UnprivilegedFiles() { ::setfsuid(previous_); }
    UnprivilegedFiles(const UnprivilegedFiles&) = delete;
    UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

    // A folder the ordinary user may pass through (scratch folders start private).
    static void openUp(const std::filesystem::path& folder) { ::chmod(folder.c_str(), 0755); }

private:
    uid_t previous_;
};

}  // namespace zephyr::test
