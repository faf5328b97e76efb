// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs that answer from a script and remember what was asked.
#include "platform/dialogs/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace zephyr::test {

// Stands in for the real dialogs: each call is appended to asked and returns at once. Tests fill
// the answer queues beforehand, and every answering call takes one entry from the front of its own
// queue. An empty queue is not an error but gives a default result.
class RecordingDialogs final : public platform::Dialogs {
public:
    struct Asked {
        std::string kind;  // "information", "askText", "openFiles", "saveFile"
        std::string title;
        std::string text;  // message, prompt, filter
    };
    void information(std::string_view title, std::string_view text) override {
        asked.push_back({"information", std::string(title), std::string(text)});
    }
    // The third argument is not recorded. A queued nullopt gives the caller the same result as an
    // empty queue.
    std::optional<std::string> askText(std::string_view prompt, std::string_view title, std::string_view) override {
        asked.push_back({"askText", std::string(title), std::string(prompt)});
        if (textAnswers.empty()) return std::nullopt;
        auto a = textAnswers.front();
        textAnswers.pop_front();
        return a;
    }
    std::vector<std::string> openFiles(std::string_view title, std::string_view filter, bool,
                                       platform::OpenKind kind) override {
        asked.push_back({"openFiles", std::string(title), std::string(filter)});
        // Kept apart from asked, so its index counts openFiles calls only.
        openKinds.push_back(kind);
        if (openAnswers.empty()) return {};
        auto a = openAnswers.front();
        openAnswers.pop_front();
        return a;
    }
    std::string saveFile(std::string_view fileName, std::string_view filter) override {
        asked.push_back({"saveFile", std::string(fileName), std::string(filter)});
        // With no scripted answer the proposed name is accepted, unlike the other two, which
        // return nothing. Queue an empty string to return no name.
        if (saveAnswers.empty()) return std::string(fileName);
        auto a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }

    std::vector<Asked> asked;
    std::vector<platform::OpenKind> openKinds;  // of each openFiles, in order
    std::deque<std::optional<std::string>> textAnswers;
    std::deque<std::vector<std::string>> openAnswers;
    std::deque<std::string> saveAnswers;
};

}  // namespace zephyr::test
