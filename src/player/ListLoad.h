// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which an opened list reaches the media engine: the old list is
// closed or replaced, the entries appended, the whole mixed when shuffle is on
// and, when playing had to wait for all of it, started at the top.
//
// The engine runs no two of these steps in a known order when they are sent
// together, so one step is out at a time: the next is asked for once the one
// before has been answered. Appends may go in batches, as many entries a step
// as the engine is asked to take at once; and they may wait until the first
// entry plays, so that the engine does nothing else while it opens that entry
// and starts its sound. Plain rules: the engine tells what happened, this says
// what to send next.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zephyr::player {

struct LoadStep {
    enum class Kind {
        Clear,       // close the old list without playing anything
        Replace,     // the one entry takes the place of the old list and plays
        Append,      // the entries join the list, nothing starts
        AppendPlay,  // the entries join the list, each playing if the engine has run dry
        Shuffle,     // mix the list
        Unshuffle,   // put the list back in the order it was given
        PlayFirst,   // start the list at its top
        Finished,    // all of it is in; nothing to send
    };
    Kind kind = Kind::Finished;
    std::vector<std::string> entries;  // of Replace, Append and AppendPlay

    bool operator==(const LoadStep&) const = default;
};

class ListLoad {
public:
    // At most `batch` entries (at least one) to an append. With
    // appendsAfterStart, the appends after a Replace wait for started().
    explicit ListLoad(std::size_t batch = 1, bool appendsAfterStart = false)
        : batch_(batch > 0 ? batch : 1), appendsAfterStart_(appendsAfterStart) {}

    // A new list, which drops what is left of the one before. A step of that
    // one still out is answered first; the new list's own first step then
    // clears it away.
    void open(std::vector<std::string> entries);

    // The next step to send, which is then out until answered(); nothing while
    // a step is out or no list is loading. Finished comes once, at the end.
    std::optional<LoadStep> next();
    // The step that was out has been answered, or was refused outright (no
    // answer will come).
    void answered() { stepOut_ = false; }
    // The entry that replaced the old list plays, or the engine gave up on it
    // and went idle: the appends may go now.
    void started() { waitingForStart_ = false; }

    // Whether the list is still going in.
    bool loading() const { return active_; }
    // Entries in the last list opened.
    std::size_t size() const { return size_; }

    // A stop from the user: the rest of the list goes in without playing.
    // True when the list was waiting to start once loaded and now never will,
    // so the player is as idle as after the engine's own stop.
    bool stop();

    // The engine ran out of things to play. False while a list waits to be
    // started once it is in: its opening stop is no end of playing.
    bool idleCounts() const { return !startWhenLoaded_; }

    bool shuffle() const { return shuffle_; }
    // Shuffle turned on or off: a list already in is mixed or put back at
    // once (the step returned, sent apart from the load and never answered);
    // one still loading is mixed, or not, when all of it is in.
    std::optional<LoadStep> setShuffle(bool on);

private:
    std::size_t batch_;
    bool appendsAfterStart_;
    std::vector<std::string> entries_;
    std::size_t sent_ = 0;  // entries handed over so far
    std::size_t size_ = 0;
    bool active_ = false;  // steps are left, or one is out
    bool stepOut_ = false;
    bool cleared_ = false;          // the old list was closed with a stop
    bool mixed_ = false;            // the list's entries have been shuffled
    bool startWhenLoaded_ = false;  // entries went in without playing; start at the top at the end
    bool appendsPlay_ = false;      // an append starts playing when the engine has run dry
    bool waitingForStart_ = false;  // a Replace is out or answered, its entry not yet playing
    bool shuffle_ = false;
};

}  // namespace zephyr::player
