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

}  // namespace zephyr::news
