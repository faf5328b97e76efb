// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ListLoad.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zephyr::player;

namespace {

// Feeds a list load a string of one-letter events and compares the steps it lets out, written as
// short texts, with an expected trace. Each letter becomes one call on the ListLoad, after which
// next() is drained into the trace. Two tables share that path: one uses a default ListLoad, the
// other a given batch size and a load that waits for the first entry to play. The last test calls
// the class directly to look at entry text, loading() and size().
std::string describe(const LoadStep& step) {
    std::string entries;
    for (const auto& entry : step.entries) entries += " " + entry;
    switch (step.kind) {
    case LoadStep::Kind::Clear: return "clear";
    case LoadStep::Kind::Replace: return "replace" + entries;
    case LoadStep::Kind::Append: return "append" + entries;
    case LoadStep::Kind::AppendPlay: return "append-play" + entries;
    case LoadStep::Kind::Shuffle: return "shuffle";
    case LoadStep::Kind::Unshuffle: return "unshuffle";
    case LoadStep::Kind::PlayFirst: return "play-first";
    case LoadStep::Kind::Finished: return "finished";
    }
    return "?";
}

// What the engine tells, one letter each:
//   o  the list a, b, c is opened        O  the list x, y is opened
//   l  the list a to f is opened
//   e  the list with no entries opened   1  the list with the one entry a opened
//   a  the step out is answered          s  the user stops
//   p  the entry that replaced the old list plays (or was given up)
//   +  shuffle turned on                 -  shuffle turned off
//   ?  the engine goes idle (recorded: whether that counts)
// After each, every step the load lets out is recorded, then what stop and the
// shuffle switch returned.
std::vector<std::string> run(const std::string& events, ListLoad load = ListLoad()) {
    std::vector<std::string> trace;
    // A step must be answered before the following one comes out: in "oa" the first letter lets
    // out "replace a" and the second "append-play b". Draining after every letter, even one that
    // should release nothing, also catches a step let out too early.
    for (const char event : events) {
        switch (event) {
        case 'o': load.open({"a", "b", "c"}); break;
        case 'O': load.open({"x", "y"}); break;
        case 'l': load.open({"a", "b", "c", "d", "e", "f"}); break;
        case 'p': load.started(); break;
        case 'e': load.open({}); break;
        case '1': load.open({"a"}); break;
        case 'a': load.answered(); break;
        case 's':
            // True is expected where a shuffled load is stopped with the old list closed and
            // nothing playing. The ordered cases expect no such line, as their first entry was
            // already let out to play.
            if (load.stop()) trace.emplace_back("stop goes idle");
            break;
        case '+':
        case '-':
            // A step is returned here just when no list is loading and the setting changes, so
            // "++" records one shuffle. During a load nothing is returned and the mixing comes
            // later from next(), as in "oa+aaa", where it follows the append of c.
            if (const auto now = load.setShuffle(event == '+')) trace.push_back("at once " + describe(*now));
            break;
        // Idle is held while a shuffled load has closed the old list and not yet started the new
        // one; it counts again after play-first or a stop.
        case '?': trace.emplace_back(load.idleCounts() ? "idle counts" : "idle held"); break;
        default: ADD_FAILURE() << "no such event " << event;
        }
        while (const auto step = load.next()) trace.push_back(describe(*step));
    }
    return trace;
}

struct Case {
    const char* what;
    const char* events;
    std::vector<std::string> trace;
};

// A default ListLoad hands over one entry per append and does not wait for started(), so no case
// here needs the letter p. Each a answers one step, and one too few would leave "finished" out of
// the trace.
TEST(ListLoad, StepsForEachCourseOfEvents) {
    const Case cases[] = {
        {"in order: the first entry replaces the old list, the rest may play when the engine runs dry",
         "o?aaa?",
         {"replace a", "idle counts", "append-play b", "append-play c", "finished", "idle counts"}},
        {"an empty list only closes the old one", "ea", {"clear", "finished"}},
        {"a single entry plays at once even with shuffle on", "+1a", {"at once shuffle", "replace a", "finished"}},
        {"shuffled: closed, filled without playing, mixed, then started at the top",
         "+o?aaaaa?a",
         {"at once shuffle", "clear", "idle held", "append a", "append b", "append c", "shuffle", "play-first",
          "idle counts", "finished"}},
        {"stop in a shuffled load: nothing starts, and the player is idle at once",
         "+oas?aaaa",
         {"at once shuffle", "clear", "append a", "stop goes idle", "idle counts", "append b", "append c", "shuffle",
          "finished"}},
        {"stop in an ordered load: the rest joins without playing",
         "osaaa",
         {"replace a", "append b", "append c", "finished"}},
        {"shuffle off before the list is in: nothing to mix, still started at the top",
         "+oa-aaaa",
         {"at once shuffle", "clear", "append a", "append b", "append c", "play-first", "finished"}},
        {"shuffle off after mixing: put back before starting",
         "+oaaaa-aaa",
         {"at once shuffle", "clear", "append a", "append b", "append c", "shuffle", "unshuffle", "play-first",
          "finished"}},
        {"shuffle on during an ordered load: mixed once in, already playing",
         "oa+aaa",
         {"replace a", "append-play b", "append-play c", "shuffle", "finished"}},
        {"the switch alone, with no list loading, acts at once and only on a change",
         "++--+",
         {"at once shuffle", "at once unshuffle", "at once shuffle"}},
        {"a new list waits for the answer to the old one's step, then replaces it",
         "oaOaaa",
         {"replace a", "append-play b", "replace x", "append-play y", "finished"}},
        {"a stop does not carry over to the next list",
         "osaOaaa",
         {"replace a", "append b", "replace x", "append-play y", "finished"}},
        {"a shuffled list opened over a loading one closes it first",
         "o+Oaaaaaa",
         {"replace a", "clear", "append x", "append y", "shuffle", "play-first", "finished"}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.events), c.trace) << c.what;
}

TEST(ListLoad, AppendsGoInBatchesOnceTheFirstEntryPlays) {
    struct BatchCase {
        const char* what;
        // Upper limit of entries in one append; zero behaves as one, as the last case shows.
        std::size_t batch;
        const char* events;
        std::vector<std::string> trace;
    };
    const BatchCase cases[] = {
        {"the first entry alone replaces the old list; the rest wait until it plays, then go in full batches and "
         "one short one",
         2,
         "lapaaa",
         {"replace a", "append-play b c", "append-play d e", "append-play f", "finished"}},
        {"an answer alone lets nothing follow", 2, "laaa", {"replace a"}},
        {"the start may come before the answer", 2, "lpa", {"replace a", "append-play b c"}},
        {"a batch larger than the list takes all of it",
         100,
         "lapa",
         {"replace a", "append-play b c d e f", "finished"}},
        {"a single entry has nothing to wait for", 4, "1a", {"replace a", "finished"}},
        {"shuffled: every entry in batches, none playing, with no start to wait for",
         4,
         "+laaaaa",
         {"at once shuffle", "clear", "append a b c d", "append e f", "shuffle", "play-first", "finished"}},
        {"a stop lets the rest in without playing",
         2,
         "lasaaa",
         {"replace a", "append b c", "append d e", "append f", "finished"}},
        {"a new list while waiting replaces the old one at once", 2, "laOa", {"replace a", "replace x"}},
        {"no batch is empty", 0, "oapaa", {"replace a", "append-play b", "append-play c", "finished"}},
    };
    // With true, the rest needs both the answer to the replace and started(), in either order:
    // "lap" and "lpa" both end in "append-play b c". A stop or a new list ends the wait, and a
    // shuffled load has none.
    for (const auto& c : cases) EXPECT_EQ(run(c.events, ListLoad(c.batch, true)), c.trace) << c.what;
}

TEST(ListLoad, EntriesAreHandedOverWhole) {
    ListLoad load;
    // The space, the non-ASCII letter, the quotes and the semicolon must all come through
    // unchanged, with no quoting added at this stage.
    const std::string path = "/music/a long name with ü and \"quotes\";.mp3";
    load.open({path, "b"});
    const auto first = load.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entries, std::vector<std::string>{path});
    EXPECT_TRUE(load.loading());
    load.answered();
    load.next();
    load.answered();
    EXPECT_EQ(load.next()->kind, LoadStep::Kind::Finished);
    // Taking the finished step is what ends the loading state, while size() still counts both
    // entries afterwards.
    EXPECT_FALSE(load.loading());
    EXPECT_EQ(load.size(), 2u);
}

}  // namespace
