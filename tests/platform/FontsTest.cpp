// The faces the layouts were drawn for and their metric-compatible stand-ins.

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Label.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetricsF>

namespace {

struct FaceCase {
    const char* named;
    const char* installed;
};

class FaceMapping : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceMapping, NamedFaceResolvesToItsStandIn) {
    EXPECT_EQ(plat::FaceFor(GetParam().named).toStdString(), GetParam().installed);
    // Qt's font matching finds the stand-in for the name itself too (the PDF and the
    // printer ask for "Arial").
    plat::InstallFontFaces();
    EXPECT_EQ(QFontInfo(QFont(GetParam().named)).family().toStdString(), GetParam().installed);
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceMapping,
                         ::testing::Values(FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"Arial", "Liberation Sans"},
                                           FaceCase{"Times New Roman", "Liberation Serif"},
                                           FaceCase{"Courier New", "Liberation Mono"}));

TEST(WindowFont, HasArialWidthsAndControlsStartWithIt) {
    const QFont font = plat::WindowFont();
    // "999,999 " in Arial at 8.25 pt and 96 dpi: six digits of 556 and a comma and a blank
    // of 278 thousandths of the 11 pixel em.
    const double arial = (6 * 556 + 2 * 278) * 11.0 / 1000.0;
    EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance("999,999 "), arial, 1.0);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));

    plat::Label label("lblA");
    EXPECT_EQ(label.FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_FLOAT_EQ(label.FontSize(), 8.25f);
    label.SetFontName("Arial");
    label.SetFontBold(true);
    EXPECT_EQ(label.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(QFontInfo(label.Font()).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
