/*
 * Checks the candy sheet layouts as plain data, without building a world. Each shape is turned
 * into cells, which must fit the sheet, leave enough to keep and more to carve, and differ from
 * those of the other shapes.
 */
#include <gtest/gtest.h>

#include <set>

#include "minigames/candy_carving/candy_shapes.h"

namespace tenfold::candy {
namespace {

TEST(CandyShapes, SixDistinctShapesEachWithItsShapeAndFragmentsAroundIt) {
    ASSERT_GE(CandyShapes().size(), 6u);
    std::set<std::vector<bool>> patterns;
    for (const CandyShape& shape : CandyShapes()) {
        const auto cells = SheetLayout(shape);
        std::vector<bool> pattern;
        int inside = 0;
        for (const SheetCell& cell : cells) {
            pattern.push_back(cell.inside);
            inside += cell.inside;
            // The small allowance absorbs rounding for cells right on the edge.
            EXPECT_LE(cell.position.Magnitude(), SHEET_RADIUS + 1e-4f);
        }
        EXPECT_GT(inside, 10) << shape.name;
        EXPECT_GT(static_cast<int>(cells.size()) - inside, inside)
            << shape.name << ": more to carve than to keep";
        // The sheet's rim is always candy to carve away.
        for (const SheetCell& cell : cells) {
            if (cell.position.Magnitude() > SHEET_RADIUS - CELL) {
                EXPECT_FALSE(cell.inside) << shape.name;
            }
        }
        patterns.insert(pattern);
    }
    // A set drops duplicates, so two shapes with the same inside pattern would make it smaller
    // than the list.
    EXPECT_EQ(patterns.size(), CandyShapes().size());
}

} // namespace
} // namespace tenfold::candy
