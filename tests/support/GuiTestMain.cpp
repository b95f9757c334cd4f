#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    plandor::MaskFloatingPointExceptions();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // xcb holds each repaint request back by 5 ms unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    plandor::PlandorApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
