// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Skin folders built by tests: solid-colour bitmaps under the names a skin
// uses, so a loaded picture tells which file it came from by its colour.
#include "support/ScratchDir.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zephyr::test {

// A 24-bit bottom-up bitmap of one colour (0xRRGGBB).
inline std::string solidBmp(int width, int height, std::uint32_t rgb) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes * height);
    std::string b;
    const auto u16 = [&](std::uint32_t v) {
        b += char(v & 0xFF);
        b += char((v >> 8) & 0xFF);
    };
    const auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    b += "BM";
    u32(54 + dataSize);
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<std::uint32_t>(width));
    u32(static_cast<std::uint32_t>(height));
    u16(1);
    u16(24);
    u32(0);
    u32(dataSize);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            b += char(rgb & 0xFF);
            b += char((rgb >> 8) & 0xFF);
            b += char((rgb >> 16) & 0xFF);
        }
        b.append(static_cast<std::size_t>(rowBytes - width * 3), '\0');
    }
    return b;
}

// A PNG of one colour with alpha (0xAARRGGBB).
inline std::string solidPng(int width, int height, std::uint32_t argb) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(argb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The colour each picture of a test skin carries, so a test can tell them apart.
struct SkinColours {
    std::uint32_t bkg = 0x204080;
    std::uint32_t compact = 0x208040;
    std::uint32_t button = 0x505050;
};

// program/skin/<name>/ with a framed skin's files (or a compact one's when
// framed is false), each a solid bitmap; `leave` names files left out.
inline void makeSkin(const ScratchDir& dir, const std::string& program, const std::string& name, bool framed,
                     std::initializer_list<std::string_view> leave = {}, SkinColours colours = {}) {
    const auto left = [&](std::string_view file) {
        for (auto l : leave)
            if (l == file) return true;
        return false;
    };
    const auto put = [&](std::string_view file, const std::string& bytes) {
        if (!left(file)) dir.write(program + "/skin/" + name + "/" + std::string(file), bytes);
    };
    if (framed) put("bkg.bmp", solidBmp(340, 100, colours.bkg));
    else put("Zephyr.bmp", solidBmp(340, 100, colours.compact));
    std::uint32_t shade = colours.button;
    for (std::string_view file :
         {"_.bmp", "_down.bmp", "_move.bmp", "x.bmp", "xdown.bmp", "xmove.bmp", "=.bmp", "=down.bmp", "=move.bmp"}) {
        if (!framed && file.starts_with('=')) continue;
        put(file, solidBmp(24, 20, shade));
        shade += 0x010101;
    }
    put("Nor.bmp", solidBmp(60, 77, 0xC0C0C0));
    put("Move.bmp", solidBmp(60, 77, 0xE0E0E0));
    put("skin.ini", "[Option]\r\nAppTitle=" + name + "\r\nAppTip=tip of " + name + "\r\nAppExe=" + name +
                        "\r\nAppUrl=https://example.org/\r\n");
}

}  // namespace zephyr::test
