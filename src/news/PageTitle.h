// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title test that tells the news page from anything else the browser may
// have loaded (an error page, a portal's login page, a moved site).
#include <string>
#include <string_view>

namespace zephyr::news {

// The title the news page carries, exactly (letter case and blanks count).
inline constexpr std::string_view kNewsPageTitle = "Bluebird";

// The text between the first "<title>" and the first "</title>" of a page's
// HTML (tags in any letter case). The two cuts are made one after the other,
// each only when its tag is there: without "</title>" nothing is cut off the
// end, without "<title>" nothing off the start.
std::string pageTitle(std::string_view html);

// The news page names itself near its top. A page still arriving that has sent
// more than this many characters without doing so is something else (an
// endless stream, a huge page): loading it further only costs memory.
inline constexpr std::size_t kTitleWithin = 256 * 1024;

enum class PartialPage {
    Undecided,      // may still prove to be the news page
    NewsTitleSeen,  // its title is complete and is the news page's
    NotNews,        // past kTitleWithin without the news page's title
};

// A page part-way through arriving: `charactersSoFar` of its document, of
// which `start` is the beginning (only the first kTitleWithin count).
PartialPage judgePartialPage(std::size_t charactersSoFar, std::string_view start);

}  // namespace zephyr::news
