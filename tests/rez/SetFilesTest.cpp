// A class set's documents as a school prints them: the key in a file of its own, and for
// printing on both sides every group from an odd page.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/NamedCase.h"
#include "support/PdfPages.h"

namespace plandor::rez {
namespace {

// A page's first line: a group's task pages begin with "Skupina A", its key's with "Kľúč
// riešení – sada 5, skupina A"; a blank page has none.
std::string Heading(const std::string& page) {
    const std::size_t start = page.find_first_not_of(" \n\f");
    return start == std::string::npos ? "" : page.substr(start, page.find('\n', start) - start);
}

struct PrintCase : NamedCase {
    std::string tasks, groups;
    bool duplex;
    std::size_t pupilsPages; // with the blank pages
};

// Up to four tasks to a task page: three tasks take one page, five two.
const PrintCase kPrintCases[] = {
    {{"OnePageAGroup"}, "3", "3", false, 3},
    {{"OnePageAGroupBothSides"}, "3", "3", true, 5}, // A, blank, B, blank, C
    {{"TwoPagesAGroupBothSides"}, "5", "2", true, 4},
};

class SetFiles : public testing::TestWithParam<PrintCase> {};

TEST_P(SetFiles, KeepTheKeyApartAndStartEveryGroupOnAFront) {
    const PrintCase& c = GetParam();
    const std::string folder = testing::TempDir() + "set-files-" + c.name;
    const std::string pupils = folder + "-ulohy.pdf", key = folder + "-kluc.pdf",
                      whole = folder + "-sada.pdf";
    const std::string set = std::string(PLANDOR_REZ) + " --set " + c.tasks + " --groups " +
                            c.groups + " --seed 5" + (c.duplex ? " --duplex" : "");
    ASSERT_EQ(std::system((set + " --pdf '" + pupils + "' --key '" + key + "' >/dev/null").c_str()),
              0);
    ASSERT_EQ(std::system((set + " --pdf '" + whole + "' >/dev/null").c_str()), 0);
    const std::vector<std::string> pupilsPages = PdfPageTexts(pupils), keyPages = PdfPageTexts(key),
                                   wholePages = PdfPageTexts(whole);
    EXPECT_EQ(pupilsPages.size(), c.pupilsPages);
    for (const std::string& page : pupilsPages)
        EXPECT_EQ(page.find("Kľúč riešení"), std::string::npos) << page;
    ASSERT_FALSE(keyPages.empty());
    for (const std::string& page : keyPages)
        EXPECT_EQ(page.find("Meno:"), std::string::npos) << page;
    for (const auto* pages : {&pupilsPages, &keyPages, &wholePages}) {
        std::string group;
        for (std::size_t p = 0; p < pages->size(); ++p) {
            const std::string heading = Heading((*pages)[p]);
            EXPECT_TRUE(!heading.empty() || c.duplex) << "a blank page " << p + 1;
            if (heading.empty() || heading == group)
                continue;
            group = heading;
            EXPECT_TRUE(!c.duplex || p % 2 == 0) << group << " from page " << p + 1;
        }
    }
    // Apart, the two hold what the whole set holds; on both sides, with a blank page at most
    // between them.
    const std::size_t apart = pupilsPages.size() + keyPages.size();
    EXPECT_TRUE(wholePages.size() == apart || (c.duplex && wholePages.size() == apart + 1))
        << wholePages.size() << " against " << apart;
    for (const std::string& file : {pupils, key, whole})
        EXPECT_EQ(std::remove(file.c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, SetFiles, testing::ValuesIn(kPrintCases), CaseName());

} // namespace
} // namespace plandor::rez
