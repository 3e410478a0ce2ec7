/*
 * Checks that each stock image list has the expected size, keys in index order and distinct drawn
 * images, then checks the compass highlight cells and the ImageList lookup rules. A parameterised
 * suite runs one check over a table of StockCase entries. Keys and OpaquePixels read a list and an
 * image for those checks. ImageList indexes run from 1 to Count.
 */
#include "platform/widgets/ImageList.h"
#include "platform/widgets/StockImages.h"
#include "platform/core/TreeNodes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace plat;

namespace {
// Walks indexes 1 through Count, because index 0 is out of bounds for an ImageList.
QStringList Keys(const ImageList& aList) {
    QStringList keys;
    for (int i = 1; i <= aList.Count(); ++i) {
        keys << aList.Key(i);
    }
    return keys;
}
// Any pixel with nonzero alpha counts, so half-transparent edge pixels also count as drawn.
int OpaquePixels(const QImage& aImage) {
    int n = 0;
    for (int y = 0; y < aImage.height(); ++y) {
        for (int x = 0; x < aImage.width(); ++x) {
            n += qAlpha(aImage.pixel(x, y)) > 0;
        }
    }
    return n;
}
} // namespace

struct StockCase {
    const char* name;
    ImageList (*make)();
    int width, height;
    // For example, "CheckMark,NoCheckMark" means that key 1 is CheckMark and key 2 is NoCheckMark.
    const char* keys;  // in index order, ',' between
    const char* blank; // keys that draw nothing
    friend void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }
};

class StockImageLists : public ::testing::TestWithParam<StockCase> {};

TEST_P(StockImageLists, KeysOrderAndSize) {
    const StockCase& c = GetParam();
    const ImageList list = c.make();
    EXPECT_EQ(list.ImageWidth(), c.width);
    EXPECT_EQ(list.ImageHeight(), c.height);
    EXPECT_EQ(Keys(list).join(','), QString(c.keys));
    // SkipEmptyParts makes an empty blank string an empty list, so every image in that list must
    // draw something.
    const QStringList blank = QString(c.blank).split(',', Qt::SkipEmptyParts);
    for (int i = 1; i <= list.Count(); ++i) {
        const QImage& image = list.Image(i);
        SCOPED_TRACE(list.Key(i).toStdString());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        if (blank.contains(list.Key(i))) {
            EXPECT_EQ(OpaquePixels(image), 0);
        } else {
            // More than ten drawn pixels rules out a near-empty image, and each drawn image must
            // differ from every earlier one, blank or not.
            EXPECT_GT(OpaquePixels(image), 10);
            for (int j = 1; j < i; ++j) {
                EXPECT_NE(image, list.Image(j)) << "same as " << list.Key(j).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, StockImageLists,
    ::testing::Values(StockCase{"Tree", TreeImages, 15, 15,
                                "Collapsed,Leaf,Expanded,Error,CollapsedWithKids,Warning", ""},
                      StockCase{"Tab", TabImages, 16, 16, "CheckMark,NoCheckMark", "NoCheckMark"},
                      StockCase{"Area", AreaImages, 20, 20, "Plus,PlusRed", ""},
                      StockCase{"DuctTree", DuctTreeImages, 15, 15, "Checked,UnChecked,Blank",
                                "Blank"},
                      StockCase{"Compass", CompassImages, 62, 54, ",,,,,,,,,,,,,,,,,", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The compass shows direction d highlighted in the cell a click on it would pick:
// columns x 0-22, 23-41, 42-61 add 1, 2, 3 to the row base 6 (top), 3, 0 (bottom).
TEST(CompassImages, TheHighlightedCellIsTheOneAClickPicks) {
    const ImageList compass = CompassImages();
    // The samples land at x 3, 24 and 44 and at y 3, 22 and 41, one point inside each column and
    // row band.
    const int colX[3] = {11, 32, 52};
    const int rowY[3] = {8, 27, 46}; // top, middle, bottom
    const int rowBase[3] = {6, 3, 0};
    for (int d = 1; d <= 9; ++d) {
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // The top right cell is 6 + 2 + 1 = 9 and the bottom left cell is 0 + 0 + 1 = 1,
                // so cells number upward from the bottom row.
                const int cell = rowBase[row] + col + 1;
                // Sample the cell's corner area, away from the letters.
                const QRgb on = compass.Image(d).pixel(colX[col] - 8, rowY[row] - 5);
                const QRgb off = compass.Image(d + 9).pixel(colX[col] - 8, rowY[row] - 5);
                SCOPED_TRACE(testing::Message() << "direction " << d << " cell " << cell);
                if (cell == d) {
                    EXPECT_GT(qBlue(on), qRed(on) + 100); // enabled: a strong colour
                    EXPECT_LT(qGray(off), 230);           // disabled: grey
                    // Equal red and blue in the disabled image marks a grey with no tint.
                    EXPECT_EQ(qRed(off), qBlue(off));
                } else {
                    EXPECT_EQ(on, qRgb(255, 255, 255));
                    EXPECT_EQ(off, qRgb(255, 255, 255));
                }
            }
        }
    }
}

TEST(ImageList, LookupByKeyAndIndex) {
    ImageList list(8, 8);
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage big(16, 4, QImage::Format_ARGB32);
    big.fill(Qt::blue);
    EXPECT_EQ(list.Add("Red", red), 1);
    // An empty key is accepted on Add, but IndexOf("") below finds nothing and returns 0.
    EXPECT_EQ(list.Add("", big), 2);
    EXPECT_EQ(list.Image(2).size(), QSize(8, 8)); // scaled to the list's size
    EXPECT_EQ(list.IndexOf("Red"), 1);
    EXPECT_EQ(list.IndexOf("red"), 0); // keys count case
    EXPECT_EQ(list.IndexOf(""), 0);
    EXPECT_EQ(list.Image("Red").pixel(3, 3), QColor(Qt::red).rgba());
    EXPECT_THROW(list.Image("Blue"), ElementNotFoundError);
    EXPECT_THROW(list.Image(3), IndexOutOfBoundsError);
    EXPECT_THROW(list.Image(0), IndexOutOfBoundsError);
    EXPECT_THROW(list.Add("Red", red), KeyNotUniqueError);
    EXPECT_EQ(list.Count(), 2);
    // Icon with an unknown key returns a null icon, while Image with an unknown key throws.
    EXPECT_TRUE(list.Icon("").isNull());
    EXPECT_FALSE(list.Icon("Red").isNull());
    EXPECT_EQ(list.Pixmap(1).size(), QSize(8, 8));
}
