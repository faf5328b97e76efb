// SPDX-License-Identifier: GPL-3.0-or-later
// Stores settings round after round until it is killed: the durability test
// starts it and kills it at random moments. Each finished round is reported on
// standard output as its number and a line break. Arguments: the first round,
// and optionally how many rounds to write before ending.
#include "WriterRounds.h"
#include "settings/Settings.h"

#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    using namespace zephyr;
    const long first = argc > 1 ? std::stol(argv[1]) : 0;
    const long rounds = argc > 2 ? std::stol(argv[2]) : -1;
    for (long round = first; rounds < 0 || round < first + rounds; ++round) {
        if (!settings::writeSetting(settings::kSection, test::roundKey(round), test::roundValue(round))) return 1;
        const std::string done = std::to_string(round) + "\n";
        if (::write(STDOUT_FILENO, done.data(), done.size()) != static_cast<ssize_t>(done.size())) return 2;
    }
}
