/*
 * Checks pictures that are described in text and draw themselves through another picture, found by
 * its name. The fixture puts a map of pictures behind the global name hook, so imgname=a.png
 * reaches a test picture and one description can rest on another. The pixels of a.png tell their
 * own coordinates, so a drawn colour shows which source pixel landed there. The last two tests do
 * without the fixture and cover the shared cache of web pictures and value lists with parents.
 */
#include "imaging/descriptor/rdg_image.h"

#include "base/message_pump.h"
#include "base/scope.h"
#include "imaging/descriptor/web_res.h"
#include "support/base_aids.h"
#include "support/imaging_coordinates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vexo {
namespace {

class RdgImage : public testing::Test {
protected:
    RdgImage() { Pictures[L"a.png"] = CoordinatePicture({90, 60}); }

    // The map owns the image. The returned reference is good until the same name is added again or
    // taken out.
    TRdgImage& Add(const std::wstring& name, TTexts lines) {
        const auto image = std::make_shared<TRdgImage>();
        image->LoadValues(std::move(lines));
        Pictures[name] = image;
        return *image;
    }

    // The target is twice the size of a.png, so scaling shows, and black, so that a picture that
    // draws nothing can be told.
    static TColor DrawnPixel(TRdgImage& image, TPoint at) {
        const auto target = BlackBitmap({180, 120});
        image.Draw(target->Canvas(), TRect(target->Size()));
        return target->Canvas().Pixel(at.x, at.y);
    }

    // Must stand before Hook, which is then destroyed first and puts the old hook back while the
    // map still exists.
    std::map<std::wstring, std::shared_ptr<TRdGraphic>, std::less<>> Pictures;
    TScopedValue<TImageByNameHook> Hook{GetImageByNameHook(), [this](std::wstring_view name) {
                                            const auto found = Pictures.find(name);
                                            return found == Pictures.end() ? nullptr : found->second.get();
                                        }};
};

TEST_F(RdgImage, SavesOwnedSettingsSortedAndKeepsPlainLines) {
    TRdgImage& image = Add(L"x", {L"imgname=a.png", L"imgalpha=128", L"note=\u00E9"});
    EXPECT_EQ(image.AlphaBlendValue(), 128);
    image.ImgOpt().SetEmpty(false);
    image.SetDuration(50);
    TMemoryStream stream;
    image.SaveToStream(stream);
    // Settings made through the setters are written with "!=", which marks them as owned, while
    // lines read with "=" stay as they were. The grid starts as thirds of the 90 x 60 picture: 30,
    // 20, 30, 20.
    EXPECT_EQ(AsChars(stream.Bytes()), "\xEF\xBB\xBF"
                                       "duration!=50\r\nimgalpha=128\r\nimgname=a.png\r\nimgopt!=30,20,30,20,0\r\n"
                                       "note=\xC3\xA9\r\n");
    TRdgImage copy;
    stream.SetPosition(0);
    copy.LoadFromStream(stream);
    EXPECT_EQ(copy.BuildValues(), image.BuildValues());
}

TEST_F(RdgImage, InheritsAlongTheChainUntilItOwnsASetting) {
    TRdgImage& base = Add(L"base", {L"imgname=a.png", L"imgopt!=10,10,10,10,1", L"imgalpha!=255"});
    Add(L"middle", {L"imgname=base"});
    TRdgImage& top = Add(L"top", {L"imgname=middle", L"imgalpha=128"});
    // Corners keep their size, so x = 179 is 9 pixels into the right corner, which starts at 80 in
    // the source: 89. The colour is undimmed because the base owns its alpha of 255, which beats
    // the plain imgalpha=128 further up.
    EXPECT_EQ(DrawnPixel(top, {179, 9}), CoordinateColor(89, 9));

    base.ImgOpt().SetTop(11);
    EXPECT_EQ(top.ImgOpt().Top(), 11);
    // The first change gives the image a grid of its own, copied from what it inherited, so later
    // changes to the base no longer reach it.
    top.ImgOpt().SetLeft(1);
    base.ImgOpt().SetTop(12);
    EXPECT_EQ(top.ImgOpt().Top(), 11);
    // Null gives up the image's own grid, and it follows the base again.
    top.SetImgOpt(nullptr);
    EXPECT_EQ(top.ImgOpt().Grid(), base.ImgOpt().Grid());
}

TEST_F(RdgImage, ShowsOnlyItsSourceRectangle) {
    TRdgImage& image = Add(L"x", {L"imgname=a.png", L"imgrect!=10,20,28,32", L"imgopt=0,0,0,0,1"});
    EXPECT_EQ(image.Size(), TSize(18, 12));
    // The 18 x 12 rectangle is drawn ten times as large, so 25, 35 falls on its pixel 2, 3, which
    // is 12, 23 in a.png.
    EXPECT_EQ(DrawnPixel(image, {25, 35}), CoordinateColor(12, 23));
    EXPECT_EQ(image.GetPixel(1, 2), CoordinateColor(11, 22));

    TPngImage png;
    png.Assign(&image);
    EXPECT_EQ(png.Size(), image.Size());
    EXPECT_EQ(png.GetPixel(17, 11), CoordinateColor(27, 31));
    TBitmap bitmap;
    bitmap.Assign(&image);
    EXPECT_EQ(bitmap.Canvas().Pixel(17, 11), CoordinateColor(27, 31));
}

TEST_F(RdgImage, PadsRowsThatReachBeyondThePicture) {
    const auto row = [&](const wchar_t* rect, int index) {
        // The copy is needed because the next call puts another image under the same name, and the
        // row's own image goes with it.
        return ToBytes(Add(L"x", {L"imgname=a.png", rect}).Scanline(index));
    };
    EXPECT_EQ(row(L"imgrect=-1,5,1,7", 1), (TBytes{0, 0, 0, 200, 6, 0}));
    EXPECT_EQ(row(L"imgrect=89,5,91,7", 0), (TBytes{200, 5, 89, 0, 0, 0}));
    EXPECT_EQ(row(L"imgrect=500,5,501,7", 0), (TBytes{0, 0, 0}));
    EXPECT_EQ(row(L"imgrect=0,5,2,7", 2), TBytes());
}

TEST_F(RdgImage, AChainThatLoopsDrawsNothing) {
    Add(L"one", {L"imgname=two"});
    // The script turns the name into frame1, so this picture rests on itself. The image x below is
    // in no loop but leads into this one.
    Add(L"frame1", {L"imgname=frame%d<1>"});
    for (TRdgImage* image :
         {&Add(L"two", {L"imgname=one"}), &Add(L"self", {L"imgname=self"}), &Add(L"x", {L"imgname=frame1"})}) {
        EXPECT_EQ(image->Size(), TSize());
        EXPECT_EQ(DrawnPixel(*image, {5, 5}), clBlack);
        // Setting a value must come to an end here as well, even with no base to be found.
        image->SetAlphaBlendValue(3);
    }
}

TEST_F(RdgImage, OutlivesItsBaseImage) {
    TRdgImage image;
    image.SetImgName(L"a.png");
    ASSERT_EQ(image.Width(), 90);
    int changes = 0;
    image.OnChange = [&](auto&&...) { ++changes; };
    // The node that extract returns is dropped at once, which frees the picture. The image has to
    // hear of it and let go of its pointer.
    Pictures.extract(L"a.png");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(image.Width(), 0);
}

TEST_F(RdgImage, AnimatesWhileItIsDrawn) {
    // Each frame is as wide as its number, so the widths tell which frame is shown.
    for (const int frame : {1, 2, 3})
        Pictures[L"f" + std::to_wstring(frame)] = CoordinatePicture({frame, 1});
    TRdgImage image;
    image.LoadValues({L"imgname=f%d<1-3r>", L"duration=120"});
    std::vector<int> widths{image.Width()};
    image.OnChange = [&](auto&&...) { widths.push_back(image.Width()); };
    EXPECT_FALSE(image.Animating());

    DrawnPixel(image, {});
    EXPECT_TRUE(image.Animating());
    // Drawn just once, the image plays on for a while and then stops by itself.
    ASSERT_TRUE(PumpUntil([&] { return !image.Animating(); }, kPatience));
    // How many changes come before that is left open, so the first six are compared. A shorter run
    // is filled up with zeros and fails.
    widths.resize(6);
    EXPECT_EQ(widths, (std::vector{1, 2, 3, 2, 1, 2}));

    image.SetDuration(0);
    DrawnPixel(image, {});
    EXPECT_FALSE(image.Animating());
}

TEST(WebRes, CachesOnePictureForEachName) {
    CompositeImageTable().Entries[L"[frame]"] = {L"imgname=b.png", L"imgalpha!=7"};
    // The casts check the kind as well, as a wrong one throws. A name in brackets gives a
    // described picture, while the unclosed "[x" counts as a plain file name.
    EXPECT_EQ(dynamic_cast<TRdgImage&>(*GetWebResImage(L"[frame]")).AlphaBlendValue(), 7);
    EXPECT_TRUE(dynamic_cast<TRdgImage&>(*GetWebResImage(L"[other]")).Empty());
    EXPECT_TRUE(dynamic_cast<TPngImage&>(*GetWebResImage(L"[x")).Empty());
    EXPECT_EQ(GetWebResImage(L"b.png"), GetWebResImage(L"b.png"));
    EXPECT_NE(GetWebResImage(L"b.png"), GetWebResImage(L"B.png"));
    // The cache outlives the test, so it is emptied here.
    FreeWebResCache();
}

TEST(ValueStrings, FindsByNameAndExtendsItsParents) {
    TRdValueStrings grandparent;
    TRdValueStrings parent;
    TRdValueStrings list;
    grandparent.SetLines({L"a=0", L"size=0"});
    parent.SetLines({L"size=1", L"Colour=red", L"b=1"});
    list.SetLines({L"colour=blue"});
    parent.Parent = &grandparent;
    list.Parent = &parent;

    TStringListEx all;
    list.AssignTo(all);
    // A line that overrides a parent's takes its place at the end, not where the old one stood:
    // colour=blue removes Colour=red and follows b=1.
    EXPECT_EQ(all.Lines(), (TTexts{L"a=0", L"size=1", L"b=1", L"colour=blue"}));
    // The name alone is compared, without regard to case or value.
    EXPECT_EQ(parent.IndexOf(L"COLOUR=green"), 1U);
    parent.Delete(0);
    // Deleting a line moves the others up, and the search by name has to follow.
    EXPECT_EQ(parent.IndexOfName(L"colour"), 0U);
}

} // namespace
} // namespace vexo
