#include "rez/Usage.h"

#include <gtest/gtest.h>

namespace plandor::rez {
namespace {

// The help's lines a teacher reads to make a set again and to send a figure to a pipe.
TEST(Usage, SaysWhatTheSeedAndADashAre) {
    EXPECT_NE(Usage().find("\n  --seed S        číslo sady; s tým istým číslom vznikne znova tá "
                           "istá sada\n"),
              std::string::npos)
        << Usage();
    EXPECT_NE(Usage().find("\nSÚBOR - je štandardný výstup.\n"), std::string::npos) << Usage();
}

} // namespace
} // namespace plandor::rez
