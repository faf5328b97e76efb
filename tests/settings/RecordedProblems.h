// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collects what the settings code reports, for the life of the object.
#include "settings/ProblemLog.h"

#include <string>
#include <vector>

namespace zephyr::test {

class RecordedProblems {
public:
    RecordedProblems() : previous_(settings::setProblemLog(&record)) { messages().clear(); }
    ~RecordedProblems() { settings::setProblemLog(previous_); }
    RecordedProblems(const RecordedProblems&) = delete;
    RecordedProblems& operator=(const RecordedProblems&) = delete;

    static std::vector<std::string>& messages() {
        static std::vector<std::string> all;
        return all;
    }

private:
    static void record(settings::ProblemLevel, std::string_view message) { messages().emplace_back(message); }
    settings::ProblemLog previous_;
};

}  // namespace zephyr::test
