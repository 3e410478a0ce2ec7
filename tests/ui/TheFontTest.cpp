/*
 * Checks the shared font's family name and its eight-point size.
 */
#include "ui/TheFont.h"

#include <gtest/gtest.h>

namespace {

TEST(TheFont, IsTheFormsEightPointFont) {
    EXPECT_EQ(rTheFont().family(), QString("MS Sans Serif"));
    EXPECT_EQ(rTheFont().pointSize(), 8);
}

} // namespace
