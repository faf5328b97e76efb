// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextCodec.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace zephyr::text {

namespace {

// Moves text between UTF-8 and the other encodings. Input that is already valid UTF-8 and is to
// stay so is copied; the rest goes through one iconv loop in runIconv. That loop is strict for
// convertToUtf8 and lenient for the other callers. For whole files, detectEncoding picks the
// encoding, withoutBom drops the mark, and the body is then decoded.
const char* iconvName(Encoding e) {
    switch (e) {
    case Encoding::Utf16LE: return "UTF-16LE";
    case Encoding::Utf16BE: return "UTF-16BE";
    case Encoding::Gb18030: return "GB18030";
    default: return "UTF-8";
    }
}

// Checks no lengths, so `e` must be what detectEncoding gave for these same bytes; substr throws
// when the text is shorter than the mark.
std::string_view withoutBom(std::string_view bytes, Encoding e) {
    switch (e) {
    case Encoding::Utf8Bom: return bytes.substr(3);
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: return bytes.substr(2);
    default: return bytes;
    }
}

// U+FFFD as the target encoding writes it, since it is appended to output already converted.
std::string replacementCharacter(Encoding e) {
    switch (e) {
    case Encoding::Utf16LE: return std::string("\xFD\xFF", 2);
    case Encoding::Utf16BE: return std::string("\xFF\xFD", 2);
    case Encoding::Gb18030: return std::string("\x84\x31\xA4\x37", 4);
    default: return "\xEF\xBF\xBD";
    }
}

std::size_t unitBytes(Encoding e) { return e == Encoding::Utf16LE || e == Encoding::Utf16BE ? 2 : 1; }

// Runs iconv over the input; with lenient set, an undecodable byte becomes U+FFFD
// and decoding goes on, otherwise the whole conversion fails.
std::optional<std::string> runIconv(std::string_view in, Encoding from, bool lenient, Encoding to = Encoding::Utf8) {
    iconv_t cd = iconv_open(iconvName(to), iconvName(from));
    // Happens in lenient mode too; decodeAs and encodeFromUtf8 then return an empty string.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    // Two-byte GB18030 characters mostly grow to three bytes in UTF-8, hence the half more.
    out.reserve(in.size() * 3 / 2 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[4096];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Taken before the result is looked at: iconv may have written good text before it
        // stopped.
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r != static_cast<std::size_t>(-1)) continue;
        // Only the buffer was full; src has moved on, so the next round continues with an empty
        // buffer.
        if (errno == E2BIG) continue;
        if (!lenient) {
            ok = false;
            break;
        }
        // EILSEQ or EINVAL (truncated tail): replace one unit and go on. A UTF-16
        // unit is two bytes; skipping one would read every later unit off by a byte.
        out += replacementCharacter(to);
        // A UTF-16 text with an odd last byte has one byte left, so one is skipped, not two.
        const std::size_t skip = std::min(srcLeft, unitBytes(from));
        src += skip;
        srcLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

Encoding detectEncoding(std::string_view b) {
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") return Encoding::Utf8Bom;
    if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") return Encoding::Utf16LE;
    if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") return Encoding::Utf16BE;
    return isValidUtf8(b) ? Encoding::Utf8 : Encoding::Gb18030;
}

// A leading mark is not removed here.
std::optional<std::string> convertToUtf8(std::string_view bytes, Encoding from) {
    if (from == Encoding::Utf8 || from == Encoding::Utf8Bom) {
        if (!isValidUtf8(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    return runIconv(bytes, from, false);
}

std::string decodeAs(std::string_view bytes, Encoding from) {
    if ((from == Encoding::Utf8 || from == Encoding::Utf8Bom) && isValidUtf8(bytes)) return std::string(bytes);
    auto out = runIconv(bytes, from, true);
    return out ? *out : std::string();
}

std::string encodeFromUtf8(std::string_view utf8, Encoding to) {
    if ((to == Encoding::Utf8 || to == Encoding::Utf8Bom) && isValidUtf8(utf8)) return std::string(utf8);
    auto out = runIconv(utf8, Encoding::Utf8, true, to);
    return out ? *out : std::string();
}

std::string decodeLineToUtf8(std::string_view line) {
    // Bytes C4 E3 are not valid UTF-8, so they are read as GB18030 and become E4 BD A0.
    if (isValidUtf8(line)) return std::string(line);
    return runIconv(line, Encoding::Gb18030, true).value_or(std::string());
}

std::string decodeToUtf8(std::string_view bytes) {
    const Encoding e = detectEncoding(bytes);
    const std::string_view body = withoutBom(bytes, e);
    // A UTF-8 mark does not prove the body: if that is malformed, it is read as GB18030 without
    // the mark.
    if (e == Encoding::Utf8 || e == Encoding::Utf8Bom) {
        if (isValidUtf8(body)) return std::string(body);
        return *runIconv(body, Encoding::Gb18030, true);
    }
    auto out = runIconv(body, e, true);
    return out ? *out : std::string();
}

}  // namespace zephyr::text
