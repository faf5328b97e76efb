// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zephyr::test {

namespace {
// Backs both the per-process environment root and each ScratchDir. mkdtemp swaps the six X's in
// place, so the pattern has to be a writable string, and it creates the folder for the owner
// alone: with /tmp as the temporary folder, "zephyr-scratch" may become
// /tmp/zephyr-scratch.a1B2c3.
std::filesystem::path makeTempDir(const char* tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tag) + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}
}  // namespace

void isolateEnvironment() {
    // Static, so a second call points the variables at the same root again.
    static const std::filesystem::path root = makeTempDir("zephyr-test-home");
    const auto set = [](const char* name, const std::filesystem::path& p) {
        std::filesystem::create_directories(p);
        setenv(name, p.c_str(), 1);
    };
    set("HOME", root / "home");
    set("XDG_CONFIG_HOME", root / "home/.config");
    set("XDG_DATA_HOME", root / "home/.local/share");
    set("XDG_RUNTIME_DIR", root / "run");
    // The XDG rules want the runtime folder open to its owner only, while create_directories
    // leaves the mode to the umask.
    chmod((root / "run").c_str(), 0700);
    set("windir", root / "windir");
    // Set without creating the folder, so a lookup of system-wide settings finds nothing there.
    setenv("XDG_CONFIG_DIRS", (root / "etc-xdg").c_str(), 1);
}

ScratchDir::ScratchDir() : path_(makeTempDir("zephyr-scratch")) {}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // A test may have taken rights off the folder itself; without them remove_all could not list
    // or empty it. Errors go to ec, as a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path ScratchDir::write(std::string_view relative, std::string_view bytes) const {
    const auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    // An existing file is truncated. The stream closes on return, so the caller finds the bytes on
    // disk.
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::string ScratchDir::read(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened reads as "", just like an empty one.
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ScratchDir::names(std::string_view relative) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_ / relative))
        out.push_back(e.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(out.begin(), out.end());
    return out;
}

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the change below, which may invalidate getenv's pointer. An unset variable
    // leaves previous_ empty, which differs from one set to "".
    if (const char* v = std::getenv(name)) previous_ = v;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (previous_) setenv(name_.c_str(), previous_->c_str(), 1);
    else unsetenv(name_.c_str());
}

}  // namespace zephyr::test
