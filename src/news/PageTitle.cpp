// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/PageTitle.h"

#include "text/Ascii.h"

namespace zephyr::news {

namespace {

// Recognises the news page by a plain text search for its title tags, without parsing the HTML.
// pageTitle cuts out the title, and judgePartialPage applies it to a page still arriving.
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

PartialPage judgePartialPage(std::size_t charactersSoFar, std::string_view start) {
    const std::string_view head = start.substr(0, kTitleWithin);
    // The closing tag is required because pageTitle returns everything received so far without it:
    // "<title>Bluebird" may yet go on as a longer title.
    if (findIgnoringCase(head, "</title>") != std::string_view::npos && pageTitle(head) == kNewsPageTitle)
        return PartialPage::NewsTitleSeen;
    // Exactly 262144 characters are still undecided; one more is too many.
    return charactersSoFar > kTitleWithin ? PartialPage::NotNews : PartialPage::Undecided;
}

}  // namespace zephyr::news
