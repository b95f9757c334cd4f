// The manual page against the usage that --help prints: every option of the one is in the
// other, taking a value in both or in neither.
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "rez/Usage.h"

namespace plandor::rez {
namespace {

// Each option and whether it takes a value.
using Options = std::map<std::string, bool>;

// The options of the usage's table: "  --cube S       hrana kocky ...", "  --json  ...".
Options UsageOptions() {
    Options options;
    std::istringstream lines(Usage());
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  --"))
            continue;
        std::istringstream words(line);
        std::string name, next;
        words >> name >> next;
        // A placeholder is in capitals (S, N, SÚBOR); the help after it starts in small letters.
        options[name] = !next.empty() && next.front() >= 'A' && next.front() <= 'Z';
    }
    return options;
}

// The options the manual's OPTIONS section heads its paragraphs with: ".BI \-\-cube " S"",
// ".BI \-\-svg " FILE" "\fR, \fP\-\-pdf" " FILE"", ".BR \-h ", " \-\-help".
Options ManualOptions() {
    std::ifstream file(PLANDOR_MANUAL_PAGE);
    EXPECT_TRUE(file) << PLANDOR_MANUAL_PAGE;
    const std::regex option(R"(\\-\\-([a-z]+)("?\s+" [A-Z]+")?)");
    Options options;
    bool inOptions = false, head = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(".SH"))
            inOptions = line == ".SH OPTIONS";
        if (!inOptions)
            continue;
        if (head) {
            for (auto it = std::sregex_iterator(line.begin(), line.end(), option);
                 it != std::sregex_iterator(); ++it)
                options["--" + (*it)[1].str()] = (*it)[2].matched;
        }
        head = line == ".TP";
    }
    return options;
}

TEST(ManualPage, ListsEveryOptionOfTheUsage) {
    Options expected = UsageOptions();
    ASSERT_GT(expected.size(), 10U);
    expected["--help"] = false;
    expected["--version"] = false;
    EXPECT_EQ(ManualOptions(), expected);
}

} // namespace
} // namespace plandor::rez
