/*
 * Builds small pictures whose 2 by 2 blocks all have the same mean, halves them and checks size
 * and colour. One expected colour then serves every pixel of a result.
 */
#include "engine/render/picture.h"

#include <gtest/gtest.h>

namespace kb {
namespace {

TEST(Picture, HalvingAveragesEachBlockAndKeepsAtLeastOnePixel) {
    struct Case {
        int width, height;
        int halfWidth, halfHeight;
    };
    for (const Case& size :
         {Case{4, 2, 2, 1}, Case{5, 3, 2, 1}, Case{1, 4, 1, 2}, Case{6, 1, 3, 1}, Case{1, 1, 1, 1}}) {
        // Columns of 0 and 200 in red, rows of 0 and 100 in green: every block's mean is 100 and 50.
        Picture picture(size.width, size.height);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                picture.at(x, y) = Rgba8();
                // Five columns hold 0, 200, 0, 200, 0 and halve to two of 100, so the odd last
                // column must not count. A side of one pixel has no pair to average and stays at
                // 0.
                picture.at(x, y).r = size.width > 1 && x % 2 ? 200 : 0;
                picture.at(x, y).g = size.height > 1 && y % 2 ? 100 : 0;
            }
        }
        const Picture half = picture.halved();
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        ASSERT_EQ(half.width, size.halfWidth);
        ASSERT_EQ(half.height, size.halfHeight);
        for (const Rgba8 pixel : half.pixels) {
            EXPECT_EQ(pixel.r, size.width > 1 ? 100 : 0);
            EXPECT_EQ(pixel.g, size.height > 1 ? 50 : 0);
            EXPECT_EQ(pixel.a, 255);
        }
    }
}

}  // namespace
}  // namespace kb
