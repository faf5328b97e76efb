// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files written by other programs arrive in whatever encoding the user's
// system used. We read UTF-8 (BOM dropped) when the bytes are valid UTF-8, UTF-16
// when a BOM says so, and GB18030 otherwise.
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::text {

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Gb18030 };

// Which encoding a whole file's bytes are in, by the rule above.
Encoding detectEncoding(std::string_view bytes);

// The bytes converted to UTF-8 (BOM removed). Undecodable bytes become U+FFFD.
std::string decodeToUtf8(std::string_view bytes);

// One line of text as UTF-8: the bytes as they are when they are valid UTF-8,
// else decoded as GB18030 (undecodable bytes become U+FFFD). No byte-order mark
// is looked for: lines of one file may each come from a different writer.
std::string decodeLineToUtf8(std::string_view line);

// Convert from a named encoding to UTF-8; nullopt when the bytes do not decode.
std::optional<std::string> convertToUtf8(std::string_view bytes, Encoding from);

// The bytes, in a named encoding without a BOM, as UTF-8; undecodable bytes become U+FFFD.
std::string decodeAs(std::string_view bytes, Encoding from);

// UTF-8 text in a named encoding (no BOM added); a malformed byte becomes U+FFFD.
std::string encodeFromUtf8(std::string_view utf8, Encoding to);

}  // namespace zephyr::text
