// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/NumberText.h"

#include <charconv>
#include <cmath>

namespace zephyr::commandbox {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number's own text: spaces and one leading sign taken off; "" when the
// rest is not digits with at most one "." among or after them.
std::string_view numberBody(std::string_view text, bool& negative) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool digits = false;
    bool point = false;
    for (const char c : text) {
        if (isDigit(c)) digits = true;
        else if (c == '.' && !point) point = true;
        else return {};
    }
    return digits ? text : std::string_view{};
}
}  // namespace

bool readsAsNumber(std::string_view text) {
    bool negative = false;
    return !numberBody(text, negative).empty();
}

std::optional<double> numberValue(std::string_view text) {
    bool negative = false;
    const std::string_view body = numberBody(text, negative);
    if (body.empty()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
    // Beyond double's range: huge when a digit before the point is not zero,
    // otherwise a tiny fraction.
    if (result.ec == std::errc::result_out_of_range)
        value = body.substr(0, body.find('.')).find_first_not_of('0') != std::string_view::npos ? HUGE_VAL : 0.0;
    else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace zephyr::commandbox
