// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "settings/AtomicFile.h"
#include "settings/ProblemLog.h"
#include "settings/ProfileCache.h"
#include "settings/ProfileDocument.h"
#include "text/Utf8.h"

#include <cstdlib>

namespace zephyr::settings {

namespace {
constexpr std::size_t kReadLimitBytes = 127;
constexpr std::size_t kWriteLimitChars = 128;

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Names the setting, never its value: values can be private paths.
bool refused(std::string_view section, std::string_view key, std::string_view why) {
    reportProblem(ProblemLevel::Warning,
                  "[" + std::string(section) + "] " + std::string(key) + " not stored: " + std::string(why));
    return false;
}
}  // namespace

std::filesystem::path settingsFilePath() {
    if (auto windir = env("windir"); !windir.empty()) return std::filesystem::path(windir) / "Zephyr.dat";
    if (auto config = env("XDG_CONFIG_HOME"); !config.empty()) return std::filesystem::path(config) / "Zephyr.dat";
    return std::filesystem::path(env("HOME")) / ".config" / "Zephyr.dat";
}

std::string readSetting(std::string_view section, std::string_view key) {
    return readProfileValue(settingsFilePath(), section, key);
}

std::string readProfileValue(const std::filesystem::path& file, std::string_view section, std::string_view key) {
    const auto profile = cachedProfile(file);
    if (!profile) return {};
    const auto value = profile->document.value(section, key);
    if (!value) return {};
    return trimSpaces(text::cutToBytes(*value, kReadLimitBytes));
}

bool writeSetting(std::string_view section, std::string_view key, std::string_view value) {
    const auto path = settingsFilePath();
    std::error_code ec;
    std::shared_ptr<const CachedProfile> current;
    if (std::filesystem::exists(path, ec)) {
        current = cachedProfile(path);
        // Never replace a file we could not read.
        if (!current) return refused(section, key, path.string() + ": cannot be read as a file");
    }
    std::string stored = text::firstChars(value, kWriteLimitChars);
    // A line break would end the line and smuggle in a key of its own.
    stored = stored.substr(0, stored.find_first_of("\r\n"));
    // Most writes store what is already there (the program folder, the opacity
    // at every start): leave the file alone then.
    if (current && current->document.holds(section, key, stored)) return true;
    auto doc = current ? current->document : ProfileDocument::parse("");
    doc.set(section, key, stored);
    std::string updated = doc.serialize();
    if (current && updated == current->bytes()) return true;
    std::string problem;
    if (!replaceFileAtomically(path, updated, &problem)) return refused(section, key, problem);
    rememberWrittenProfile(path, std::move(updated), std::move(doc));
    return true;
}

void removeLeftoverTemporaryFiles() {
    const auto path = settingsFilePath();
    if (const std::size_t removed = removeStaleTemporaryFiles(path))
        reportProblem(ProblemLevel::Info, "removed " + std::to_string(removed) +
                                              " temporary file(s) left by interrupted writes beside " + path.string());
}

}  // namespace zephyr::settings
