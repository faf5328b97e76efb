#pragma once
// Helpers for tests that play real media through the engine module.
#include "player/MediaPlayer.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace zephyr::test {

// A new engine from the module file, or nullptr when it cannot be loaded.
std::unique_ptr<player::MediaPlayer> loadEngine(const QString& modulePath);

// Runs the event loop until the condition holds; false when the time ran out.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Runs the event loop for a while (for checks that something does NOT happen).
void runEventsFor(std::chrono::milliseconds duration);

}  // namespace zephyr::test
