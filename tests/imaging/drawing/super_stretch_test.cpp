#include "imaging/drawing/super_stretch.h"

#include "support/imaging_coordinates.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace vexo {
namespace {

using enum TSuperStretchMode;

std::unique_ptr<TBitmap> Drawn(TGraphic& graphic, const TNineGrid& grid, const TRect& rect) {
    TDesignRect design;
    design.SetGrid(grid);
    auto target = BlackBitmap({110, 110});
    DrawSuperStretch(target->Canvas(), &graphic, rect, design);
    return target;
}

struct TProbe {
    TPoint At;
    // Nothing where the target must stay as it was.
    std::optional<TPoint> From;
};

TEST(SuperStretch, EachModePutsThePiecesInTheirPlaces) {
    const struct {
        const char* Name;
        TNineGrid Grid;
        TSize Target;
        std::vector<TProbe> Probes;
    } cases[] = {
        {"stretch: corners 1:1, the rest eightfold",
         {10, 10, 10, 10, sdmDefault},
         {100, 100},
         {{{9, 9}, {{9, 9}}},
          {{90, 0}, {{20, 0}}},
          {{0, 99}, {{0, 29}}},
          {{99, 99}, {{29, 29}}},
          {{30, 3}, {{12, 3}}},
          {{95, 30}, {{25, 12}}},
          {{54, 86}, {{15, 19}}},
          {{100, 50}, {}}}},
        {"stretch at the same height",
         {10, 40, 10, 40, sdmStretch},
         {100, 30},
         {{{30, 17}, {{12, 17}}}, {{99, 29}, {{29, 29}}}}},
        {"frame",
         {10, 10, 10, 10, sdmFrame},
         {100, 100},
         {{{10, 10}, {}}, {{89, 89}, {}}, {{9, 30}, {{9, 12}}}, {{30, 90}, {{12, 20}}}}},
        {"frame without margins", {0, 0, 0, 0, sdmFrame}, {90, 90}, {{{46, 46}, {{15, 15}}}}},
        {"fill: the last tiles are cut",
         {5, 5, 5, 5, sdmFill},
         {60, 60},
         {{{25, 26}, {{5, 6}}}, {{54, 54}, {{14, 14}}}, {{55, 55}, {{25, 25}}}, {{47, 2}, {{7, 2}}}}},
        {"fill: a narrow centre is stretched", {13, 5, 14, 5, sdmFill}, {57, 50}, {{{28, 5}, {{14, 5}}}}},
        {"fill without margins", {0, 0, 0, 0, sdmFill}, {70, 70}, {{{69, 31}, {{9, 1}}}, {{70, 31}, {}}}},
    };
    const TPngImagePtr png = CoordinatePicture({30, 30});
    TBitmap bitmap;
    bitmap.Assign(png.get());
    for (TGraphic* graphic : std::initializer_list<TGraphic*>{png.get(), &bitmap}) {
        for (const auto& [name, grid, size, probes] : cases) {
            const auto target = Drawn(*graphic, grid, TRect(TPoint(3, 4), size));
            for (const auto& [at, from] : probes) {
                EXPECT_EQ(target->Canvas().Pixel(at.x + 3, at.y + 4),
                          from ? CoordinateColor(from->x, from->y) : clBlack)
                    << name << " at " << at.x << "," << at.y;
            }
        }
    }
}

TEST(SuperStretch, MarginsThatDoNotFitStillCoverTheRectangleAndNoMore) {
    const TPngImagePtr png = CoordinatePicture({30, 30});
    for (const int margin : {12, 16, 1000, INT_MAX, -5, INT_MIN}) {
        for (const int side : {1, 7, 50}) {
            for (const TSuperStretchMode mode : {sdmStretch, sdmFill}) {
                const TRect rect = TRect::FromBounds(20, 20, side, side);
                const auto target = Drawn(*png, {margin, margin, margin, margin, mode}, rect);
                int wrong = 0;
                for (int i = 0; i < 110; ++i)
                    wrong += (target->Canvas().Pixel(i, i) != clBlack) != rect.Contains({i, i}) ? 1 : 0;
                EXPECT_EQ(wrong, 0) << "margin " << margin << ", side " << side;
            }
        }
    }
}

TEST(SuperStretch, TilesOnlyWhatCanBeSeen) {
    const auto target =
        Drawn(*CoordinatePicture({4, 4}), {.Mode = sdmFill}, {-4'000'001, -4'000'002, 9'000'000, 9'000'000});
    EXPECT_EQ(target->Canvas().Pixel(0, 0), CoordinateColor(1, 2));
}

TEST(SuperStretch, OpacitiesMultiply) {
    const TPngImagePtr png = CoordinatePicture({30, 30});
    png->SetAlphaBlendValue(128);
    TDesignRect design;
    for (const int margin : {0, 10}) {
        design.SetLeft(margin);
        const auto target = BlackBitmap({50, 50});
        DrawSuperStretchEx(SourceOver(128), target->Canvas(), png.get(), {0, 0, 50, 50}, design);
        EXPECT_NEAR(GetBValue(target->Canvas().Pixel(25, 25)), 200 * 64 / 255, 1);
    }
}

TEST(SuperStretch, LeavesOutTheTransparentColourOfABitmap) {
    TBitmap bitmap;
    bitmap.Assign(CoordinatePicture({30, 30}).get());
    bitmap.SetTransparentColor(CoordinateColor(1, 1));
    bitmap.SetTransparent(true);
    const auto target = Drawn(bitmap, {10, 10, 10, 10}, {0, 0, 100, 100});
    EXPECT_EQ(target->Canvas().Pixel(1, 1), clBlack);
    EXPECT_EQ(target->Canvas().Pixel(2, 1), CoordinateColor(2, 1));
}

TEST(DesignRect, SaysWhenItChanged) {
    TDesignRect design;
    int changes = 0;
    design.OnChange = [&] {
        ++changes;
        design.AnswerMarginsRequest({90, 60});
    };
    design.SetEmpty(true);
    EXPECT_TRUE(design.Empty());
    design.SetEmpty(false);
    EXPECT_EQ(design.Grid(), (TNineGrid{30, 20, 30, 20}));
    design.SetLeft(30);
    design.Assign(&design);
    design.SetMargins(5, 6, TNineGrid::kSameAsOpposite, TNineGrid::kKeepBoth);
    EXPECT_EQ(design.Grid(), (TNineGrid{5, 20, 5, 20}));
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace vexo
