#include "figure/FigureApplication.h"

#include <gtest/gtest.h>

// Painting text needs an application object; one for the whole run, as the command makes it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const plandor::figure::FigureApplication application;
    return RUN_ALL_TESTS();
}
