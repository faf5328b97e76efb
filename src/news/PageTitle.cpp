#include "news/PageTitle.h"

#include "text/Ascii.h"

namespace zephyr::news {

namespace {

std::size_t findIgnoringCase(std::string_view text, std::string_view tag) {
    if (text.size() < tag.size()) return std::string_view::npos;
    for (std::size_t i = 0; i + tag.size() <= text.size(); ++i)
        if (text::equalsIgnoringCase(text.substr(i, tag.size()), tag)) return i;
    return std::string_view::npos;
}

}  // namespace

std::string pageTitle(std::string_view html) {
    constexpr std::string_view open = "<title>";
    constexpr std::string_view close = "</title>";
    if (const auto end = findIgnoringCase(html, close); end != std::string_view::npos) html = html.substr(0, end);
    if (const auto start = findIgnoringCase(html, open); start != std::string_view::npos)
        html = html.substr(start + open.size());
    return std::string(html);
}

}  // namespace zephyr::news
