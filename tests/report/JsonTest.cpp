/*
 * Checks that JsonString wraps text in quotes, escapes quotes, backslashes and control characters,
 * and leaves UTF-8 letters as they are.
 */
#include "report/Json.h"

#include <gtest/gtest.h>

namespace plandor::report {
namespace {

TEST(Json, StringsEscapeQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(JsonString("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(JsonString(std::string("\n\t\x01", 3)), R"("\u000a\u0009\u0001")");
    EXPECT_EQ(JsonString("šesťuholník 12√3"), "\"šesťuholník 12√3\"");
}

} // namespace
} // namespace plandor::report
