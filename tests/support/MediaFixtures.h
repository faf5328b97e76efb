// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real short media files for tests, made with ffmpeg on first use.
#include <filesystem>
#include <string>

namespace zephyr::test {

struct Tone {
    double seconds = 2.0;
    int frequency = 440;
    std::string title;   // written as metadata when not empty
    std::string artist;  // written as metadata when not empty
};

// Writes a sine tone in the format given by the file's extension (.wav, .mp3,
// .flac, ...). Returns false when ffmpeg is missing or fails.
bool makeTone(const std::filesystem::path& file, const Tone& tone = {});

// A short video (test pattern with a tone), e.g. .mkv or .mp4.
bool makeVideo(const std::filesystem::path& file, double seconds = 2.0);

}  // namespace zephyr::test
