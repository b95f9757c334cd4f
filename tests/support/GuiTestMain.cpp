#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    plandor::MaskFloatingPointExceptions();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    plandor::PlandorApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
