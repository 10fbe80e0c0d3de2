// Where the panel's picture lands on the printed page and in the saved image's canvas.
#include "display/panel_picture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace cw {
namespace {

struct FitCase {
  const char* name;
  QSizeF source, target;
  QRectF fitted;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, ScaledToFillOneDirectionWithTheAspectKeptAndCentredInTheOther) {
  EXPECT_EQ(FittedRect(GetParam().source, GetParam().target), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, FitTest,
    ::testing::Values(
        FitCase{"SameSizeIsNatural", {400, 500}, {400, 500}, {0, 0, 400, 500}},
        FitCase{"WiderSourceFillsTheWidth", {800, 500}, {400, 500}, {0, 125, 400, 250}},
        FitCase{"TallerSourceFillsTheHeight", {200, 1000}, {400, 500}, {150, 0, 100, 500}},
        FitCase{"LargerSameShapeFillsBoth", {800, 1000}, {400, 500}, {0, 0, 400, 500}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(CentredRectTest, NaturalSizeInTheMiddleEvenWhenLargerThanThePage) {
  EXPECT_EQ(CentredRect({100, 50}, {300, 250}), QRectF(100, 100, 100, 50));
  EXPECT_EQ(CentredRect({500, 50}, {300, 250}), QRectF(-100, 100, 500, 50));
}

QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(FittedOnCanvasTest, APictureOfTheCanvasSizeIsCopiedPixelForPixel) {
  QImage picture = Filled({40, 30}, Qt::green);
  picture.setPixelColor(0, 0, Qt::red);
  picture.setPixelColor(39, 29, Qt::blue);
  EXPECT_EQ(FittedOnCanvas(picture, {40, 30}), picture);
}

TEST(FittedOnCanvasTest, AWiderPictureLeavesWhiteBandsAboveAndBelow) {
  const QImage canvas = FittedOnCanvas(Filled({80, 30}, Qt::black), {40, 30});
  ASSERT_EQ(canvas.size(), QSize(40, 30));
  for (const int y : {0, 6, 23, 29})
    for (const int x : {0, 20, 39}) EXPECT_EQ(canvas.pixelColor(x, y), QColor(Qt::white)) << y;
  for (const int x : {0, 20, 39}) EXPECT_EQ(canvas.pixelColor(x, 15), QColor(Qt::black));
}

}  // namespace
}  // namespace cw
