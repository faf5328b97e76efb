// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte copy behind the save commands.
#include <filesystem>
#include <string>
#include <string_view>

namespace zephyr {

struct CopyOutcome {
    bool copied = false;
    // Why the copy failed, in words for the user; "" when it did not fail.
    std::string reason;
};

// Copies the plain file `from` to `to`, replacing a file that is there. The
// copy is written beside the target and then put in its place in one step, so
// a failed copy leaves the old target as it was. Copying a file onto itself
// (however the path is spelt) succeeds without touching it. A source that is no
// plain file (a folder, a device that never ends) is refused, and so is a
// target that is write-protected.
CopyOutcome copyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether a typed name can be one file name of its own in a folder: not empty,
// not "." or "..", no "/" and no NUL. Names that fail are never joined to a
// folder path as a copy target.
bool isPlainFileName(std::string_view name);

}  // namespace zephyr
