// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ListLoad.h"

#include <algorithm>
#include <utility>

namespace zephyr::player {

void ListLoad::open(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    size_ = entries_.size();
    sent_ = 0;
    active_ = true;
    cleared_ = false;
    mixed_ = false;
    // With shuffle on, nothing plays until the list is in and mixed: else its
    // first entry would start and then give way to the mixed first one.
    startWhenLoaded_ = shuffle_ && entries_.size() > 1;
    appendsPlay_ = !startWhenLoaded_;
    waitingForStart_ = false;
}

std::optional<LoadStep> ListLoad::next() {
    if (!active_ || stepOut_ || waitingForStart_) return std::nullopt;
    stepOut_ = true;
    using Kind = LoadStep::Kind;
    if (!cleared_ && sent_ == 0 && (entries_.empty() || !appendsPlay_)) {
        cleared_ = true;
        return LoadStep{Kind::Clear, {}};
    }
    if (sent_ < entries_.size()) {
        // The engine may fail entries faster than they arrive and go idle; an
        // append then goes on playing, unless playing should wait.
        if (sent_ == 0 && !cleared_) {
            waitingForStart_ = appendsAfterStart_ && entries_.size() > 1;
            return LoadStep{Kind::Replace, {std::move(entries_[sent_++])}};
        }
        const std::size_t end = sent_ + std::min(batch_, entries_.size() - sent_);
        LoadStep step{appendsPlay_ ? Kind::AppendPlay : Kind::Append, {}};
        step.entries.reserve(end - sent_);
        for (; sent_ < end; ++sent_) step.entries.push_back(std::move(entries_[sent_]));
        return step;
    }
    if (shuffle_ && !mixed_ && entries_.size() > 1) {
        mixed_ = true;
        return LoadStep{Kind::Shuffle, {}};
    }
    if (!shuffle_ && mixed_) {
        // Shuffle went off while the list loaded.
        mixed_ = false;
        return LoadStep{Kind::Unshuffle, {}};
    }
    if (startWhenLoaded_) {
        startWhenLoaded_ = false;
        return LoadStep{Kind::PlayFirst, {}};
    }
    active_ = false;
    stepOut_ = false;
    std::vector<std::string>().swap(entries_);
    return LoadStep{Kind::Finished, {}};
}

bool ListLoad::stop() {
    appendsPlay_ = false;
    // Nothing is left to wait for: the rest joins without playing.
    waitingForStart_ = false;
    // A shuffled list that has not started yet now never does.
    return std::exchange(startWhenLoaded_, false);
}

std::optional<LoadStep> ListLoad::setShuffle(bool on) {
    if (shuffle_ == on) return std::nullopt;  // unshuffle can undo only one shuffle
    shuffle_ = on;
    if (active_) return std::nullopt;
    return LoadStep{on ? LoadStep::Kind::Shuffle : LoadStep::Kind::Unshuffle, {}};
}

}  // namespace zephyr::player
