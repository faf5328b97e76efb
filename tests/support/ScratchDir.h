// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::test {

// Points HOME, XDG_* and windir at a fresh folder of this process, so no test
// reads or writes the machine's own files.
void isolateEnvironment();

// A fresh empty folder, removed when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // Writes bytes to a file below the folder (folders made as needed); returns its path.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const;
    std::string read(std::string_view relative) const;
    // Sorted names of what a folder below (by default the folder itself) holds.
    std::vector<std::string> names(std::string_view relative = {}) const;

private:
    std::filesystem::path path_;
};

// Sets (or, with no value, unsets) an environment variable for the life of
// the object, and puts back what was there, also when a test fails early.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Makes windir point at a scratch folder for the life of the object.
class ScopedWindir {
public:
    const ScratchDir& dir() const { return dir_; }
    std::filesystem::path settingsFile() const { return dir_ / "Zephyr.dat"; }

private:
    ScratchDir dir_;
    ScopedEnv windir_{"windir", dir_.path().string()};
};

}  // namespace zephyr::test
