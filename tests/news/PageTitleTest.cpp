// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/PageTitle.h"

#include <gtest/gtest.h>

using zephyr::news::kNewsPageTitle;
using zephyr::news::pageTitle;

namespace {

// Checks how a page's HTML is cut down to a title, and whether that title is the news page's. Each
// row of the first table goes through pageTitle() and must hold twice: the cut text matches
// exactly, and comparing it with kNewsPageTitle gives the expected yes or no. The second part
// hands judgePartialPage() the beginning of a page together with the count received so far, and
// expects one of three answers: news title seen, undecided or not news.
struct TitleCase {
    const char* name;
    const char* html;
    const char* title;
    bool accepted;
};

class PageTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(PageTitleTest, CutsBetweenTheTagsAndOnlyTheExactTitleCounts) {
    const TitleCase& c = GetParam();
    const std::string title = pageTitle(c.html);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(title == kNewsPageTitle, c.accepted);
}

// A missing tag does not make the cut fail. Without an opening tag the text starts at the page's
// first character, and without a closing tag it runs to the last, so `<head>Bluebird</title>rest`
// gives `<head>Bluebird`. The row names become part of the test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageTitleTest,
    ::testing::Values(
        TitleCase{"Normal", "<html><head><title>Bluebird</title></head><body>x</body></html>", "Bluebird", true},
        TitleCase{"UpperCaseTags", "<HTML><HEAD><TITLE>Bluebird</TITLE></HEAD></HTML>", "Bluebird", true},
        TitleCase{"MixedCaseTags", "<head><TiTle>Bluebird</tiTLE>", "Bluebird", true},
        TitleCase{"NoTags", "Bluebird", "Bluebird", true},
        TitleCase{"NoTagsInAPage", "<html><body>news</body></html>", "<html><body>news</body></html>", false},
        TitleCase{"OnlyTheClosingTag", "<head>Bluebird</title>rest", "<head>Bluebird", false},
        TitleCase{"OnlyTheOpeningTag", "<head><title>Bluebird", "Bluebird", true},
        TitleCase{"BlanksAround", "<title> Bluebird </title>", " Bluebird ", false},
        TitleCase{"LineBreakInside", "<title>Bluebird\n</title>", "Bluebird\n", false},
        TitleCase{"LowerCase", "<title>bluebird</title>", "bluebird", false},
        TitleCase{"Empty", "<title></title>", "", false}, TitleCase{"NothingAtAll", "", "", false},
        // The first closing tag ends it, the first opening tag before that starts it.
        TitleCase{"NestedJunk", "<title>a<title>Bluebird</title>b</title>", "a<title>Bluebird", false},
        TitleCase{"ClosingBeforeOpening", "</title><title>Bluebird</title>", "", false},
        TitleCase{"SecondTitleIgnored", "<title>Bluebird</title><title>Other</title>", "Bluebird", true},
        TitleCase{"AttributesAreNotTheTag", "<title lang=\"en\">Bluebird</title>", "<title lang=\"en\">Bluebird",
                  false},
        TitleCase{"Utf8AroundIt", "<title>青鸟</title>", "青鸟", false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

TEST(PartialPage, TheNewsTitleMustComeWithinTheFirstCharacters) {
    using zephyr::news::judgePartialPage;
    using zephyr::news::kTitleWithin;
    using zephyr::news::PartialPage;
    const std::string news = "<html><head><title>Bluebird</title></head><body>";
    const std::string other = "<html><head><title>bluebird</title></head><body>";
    const std::string untitled = "<html><head></head><body>";
    const std::string late = untitled + std::string(kTitleWithin, 'x') + "<title>Bluebird</title>";
    // With kTitleWithin - 10 characters in front, the bound falls right after `<title>Blu`: the
    // tag and three letters lie within it, the rest past it.
    const std::string cutTitle = std::string(kTitleWithin - 10, 'x') + "<title>Bluebird</title>";
    struct Case {
        const char* name;
        std::size_t soFar;
        std::string start;
        PartialPage expected;
    };
    // The count is passed apart from the text, so it may exceed the text's length. The two
    // untitled rows share one text and differ only in the count, kTitleWithin against kTitleWithin
    // + 1, which pins the bound itself as still undecided. The filler lengths are unsigned
    // subtractions, so kTitleWithin must be at least 25, the length of `untitled`.
    const std::vector<Case> cases = {
        {"news title, small", news.size(), news, PartialPage::NewsTitleSeen},
        {"news title, then more than the bound", 50 * kTitleWithin, news, PartialPage::NewsTitleSeen},
        {"opening tag only, yet", 20, "<head><title>Blue", PartialPage::Undecided},
        {"untitled, within the bound", kTitleWithin, untitled + std::string(kTitleWithin - untitled.size(), 'x'),
         PartialPage::Undecided},
        {"untitled, past the bound", kTitleWithin + 1, untitled + std::string(kTitleWithin - untitled.size(), 'x'),
         PartialPage::NotNews},
        {"another title, within the bound", other.size(), other, PartialPage::Undecided},
        {"another title, past the bound", 3 * kTitleWithin, other, PartialPage::NotNews},
        {"the title comes too late", late.size(), late, PartialPage::NotNews},
        {"the title straddles the bound", cutTitle.size(), cutTitle, PartialPage::NotNews},
        {"nothing yet", 0, "", PartialPage::Undecided},
    };
    for (const auto& c : cases) EXPECT_EQ(judgePartialPage(c.soFar, c.start), c.expected) << c.name;
}
