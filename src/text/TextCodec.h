#pragma once
// Text files written by other programs arrive in whatever encoding the user's
// system used. We read UTF-8 (BOM dropped) when the bytes are valid UTF-8, UTF-16
// when a BOM says so, and GB18030 otherwise; we always write UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::text {

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Gb18030 };

// Which encoding a whole file's bytes are in, by the rule above.
Encoding detectEncoding(std::string_view bytes);

// The bytes converted to UTF-8 (BOM removed). Undecodable bytes become U+FFFD.
std::string decodeToUtf8(std::string_view bytes);

// Convert from a named encoding to UTF-8; nullopt when the bytes do not decode.
std::optional<std::string> convertToUtf8(std::string_view bytes, Encoding from);

}  // namespace zephyr::text
