// SPDX-License-Identifier: GPL-3.0-or-later
// Shared main for every test binary: a headless Qt application, no session bus,
// and a private scratch folder standing in for the user's home and settings.
#include "support/ScratchDir.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZEPHYR_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPHYR_TEST_ASAN 1
#endif
#endif

int main(int argc, char** argv) {
#ifdef ZEPHYR_TEST_ASAN
    // Mesa's software GL driver (video under Xvfb) is unloaded when its display
    // closes, and what it still held then looks leaked to LeakSanitizer, which
    // cannot read an unloaded library's frames. Kept loaded, its memory stays
    // reachable and our own leaks still show.
    ::dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    zephyr::test::isolateEnvironment();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
