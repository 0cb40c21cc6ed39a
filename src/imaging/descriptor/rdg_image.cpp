// A descriptor's text, its settings and its chain. Drawing and pixels are in rdg_image_drawing.cpp.

#include "imaging/descriptor/rdg_image.h"

#include "base/encoding.h"
#include "base/string_list.h"
#include "imaging/descriptor/web_res.h"
#include "imaging/png/png_image.h"
#include "ui/filer.h"
#include "ui/property.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vexo {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Null without a hook or a name; callers take that as having no picture.
TRdGraphic* ImageByName(std::wstring_view name) {
    const TImageByNameHook hook = GetImageByNameHook();
    return hook && !name.empty() ? hook(name) : nullptr;
}

} // namespace

const TGraphicClass TRdgImage::kGraphicClass{L"TRdgImage", MakeGraphic<TRdgImage>};

TRdgImage::TRdgImage() {
    FImgOpt.OnChange = [this] { ImgOptChanged(); };
    FTimer.SetEnabled(false);
    FTimer.SetOnTimer([this] { AnimationStep(); });
}

TRdgImage::~TRdgImage() {
    // Takes this image off the dependants of both pictures, which would otherwise go on notifying
    // an object that is gone.
    Link(FFrameImage, nullptr);
    Link(FBaseImage, nullptr);
}

const TPropertyTable& TRdgImage::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdgImage>(L"TRdgImage", TRdGraphic::Properties())
        .ReadOnly(L"Values", [](const TRdgImage& image) { return image.FValues.Lines(); })
        .Add(L"ImgName", &TRdgImage::ImgName, &TRdgImage::SetImgName)
        .Object(L"ImgOpt", &TRdgImage::ImgOpt)
            .StoredIf([](const TRdgImage& image) { return image.FDescriptor.Grid.Owned; })
        .Add(L"AlphaBlendValue", &TRdgImage::AlphaBlendValue, &TRdgImage::SetAlphaBlendValue)
            .StoredIf([](const TRdgImage& image) { return image.FDescriptor.Alpha.Owned; })
        .Add(L"SmoothFilter", &TRdgImage::SmoothFilter, &TRdgImage::SetSmoothFilter)
        .Add(L"Duration", &TRdgImage::Duration, &TRdgImage::SetDuration)
            .StoredIf([](const TRdgImage& image) { return image.FDescriptor.Duration.Owned; }).Default(0);
    // clang-format on
    return table;
}

void TRdgImage::Assign(const TPersistent* source) {
    if (!source) {
        // Assigning nothing loads an empty set of lines.
        LoadValues({});
    } else if (const auto* other = dynamic_cast<const TRdgImage*>(source)) {
        FValues.SetLines(other->FValues.Lines());
        // The descriptor carries the other image's place in its animation, so the copy starts at
        // the same frame, with its timer stopped.
        SetDescriptor(other->Descriptor());
        Link(FFrameImage, other->FFrameImage);
        Link(FBaseImage, other->FBaseImage);
        FTimer.SetEnabled(false);
        ChangedEx(TGraphicChange::ClearFlag);
    } else {
        TRdGraphic::Assign(source);
    }
}

void TRdgImage::DefineProperties(TFiler& filer) {
    const auto hasData = [&] {
        const auto* ancestor = dynamic_cast<const TRdgImage*>(filer.Ancestor());
        // With an ancestor of this type the text is written only if the two differ, with one of
        // another type in any case, and with none only if there is something to write.
        return ancestor ? !Equals(*ancestor) : filer.Ancestor() || !Empty();
    };
    filer.DefineProperty(
        L"Text", [this](const TValue& value) { LoadValues(TValueTraits<TTexts>::FromValue(value)); },
        [this] { return TValueTraits<TTexts>::ToValue(BuildValues()); }, !filer.IsReading() && hasData());
}

void TRdgImage::ChangedEx(TGraphicChange change, const TPersistent* sender) {
    // The base has changed, so its values are taken over before the change is passed on; those who
    // depend on this image then see them already merged.
    if (change == TGraphicChange::Propagated)
        InheritValues();
    TRdGraphic::ChangedEx(change, sender);
}

void TRdgImage::LoadValues(TTexts lines, TRdgLoadOptions options) {
    FValues.SetLines(std::move(lines));
    // Without Reset the present descriptor is the starting point, so settings that it owns stay as
    // they are, whatever the new lines say.
    TRdgDescriptor descriptor = options.Reset ? TRdgDescriptor{} : Descriptor();
    descriptor.Read(FValues, options.KeepName);
    SetDescriptor(std::move(descriptor));
    FTimer.SetEnabled(false);
    // With KeepName the picture is still the same one, so its links are kept.
    if (!options.KeepName)
        Restart();
}

void TRdgImage::ClearValues(bool keepBaseImage) {
    FValues.Clear();
    // Rectangle, alpha and grid survive this as unowned values, so a base that is kept can replace
    // them later.
    FDescriptor.ForgetText();
    FTimer.SetEnabled(false);
    if (!keepBaseImage)
        Restart();
}

TTexts TRdgImage::BuildValues() const {
    TStringValueList lines;
    lines.SetLines(FValues.Lines());
    if (const TRdgImage* base = BaseDescriptor())
        DropInheritedLines(lines, base->FValues);
    // Written after the base's lines are dropped. The other way round, an owned setting that
    // happens to equal the base's would be lost from the text.
    Descriptor().Write(lines);
    return lines.Lines();
}

void TRdgImage::LoadFromStream(TStream& stream) {
    LoadValues(SplitLines(DecodeTextFile(stream.ReadToEnd())));
}

void TRdgImage::SaveToStream(TStream& stream) const {
    stream.Write(AsBytes(kUtf8ByteOrderMark));
    // Saves what BuildValues returns rather than FValues, which also holds lines taken over from
    // the base.
    stream.Write(AsBytes(ToUtf8(TStringList(BuildValues()).Text())));
}

void TRdgImage::SetImgName(std::wstring_view value) {
    // The name's line replaces all the others, so the same name must not get this far: it would
    // throw the remaining lines away.
    if (value != ImgName())
        LoadValues({L"imgname=" + std::wstring(value)});
}

TDesignRect& TRdgImage::ImgOpt() {
    // Looking up the base first brings an inherited grid into FImgOpt before the caller sees it.
    ResolveBaseImage();
    return FImgOpt;
}

void TRdgImage::SetImgOpt(const TDesignRect* value) {
    if (value) {
        FImgOpt.Assign(value);
        return;
    }
    const TRdgImage* base = BaseDescriptor();
    FImgOpt.SetGrid(base ? base->FImgOpt.Grid() : TNineGrid{});
    // Cleared after SetGrid, so that the grid ends up unowned even if setting it has run
    // ImgOptChanged.
    FDescriptor.Grid.Owned = false;
    Changed();
}

void TRdgImage::ImgOptChanged() {
    // Marks the grid as owned before anything else, since InheritValues would replace one that is
    // not.
    FDescriptor.Grid.Owned = true;
    if (FImgOpt.MarginsRequested())
        FImgOpt.AnswerMarginsRequest(Size());
    Changed();
}

int TRdgImage::AlphaBlendValue() const {
    return Resolved().Alpha;
}

void TRdgImage::SetAlphaBlendValue(int value) {
    // Compared with this image's own field, whereas the getter reports the value found along the
    // whole chain.
    if (value == FDescriptor.Alpha.Value)
        return;
    // Setting kInheritedAlpha gives up ownership, and Resolved then looks for the alpha further
    // along the chain.
    FDescriptor.Alpha = {value, value != kInheritedAlpha};
    Changed();
}

void TRdgImage::SetSmoothFilter(TPngSmoothFilter value) {
    if (std::exchange(FDescriptor.SmoothFilter, value) != value)
        Changed();
}

void TRdgImage::SetDuration(int value) {
    if (value == Duration())
        return;
    // kNoDuration hands the duration back to the script instead of storing it as an owned value.
    if (value == kNoDuration)
        FDescriptor.DisownDuration();
    else
        FDescriptor.Duration = {value, true};
    UpdateTimer();
    Changed();
}

void TRdgImage::SetWidth(int value) {
    // The left edge stays where it is: with Left at 10, a width of 32 puts Right at 42.
    FDescriptor.Rect.Value.Right = FDescriptor.Rect.Value.Left + value;
    Changed();
}

void TRdgImage::SetHeight(int value) {
    FDescriptor.Rect.Value.Bottom = FDescriptor.Rect.Value.Top + value;
    Changed();
}

TRdgDescriptor TRdgImage::Descriptor() const {
    TRdgDescriptor descriptor = FDescriptor;
    // The live grid is in FImgOpt, and the copy in FDescriptor may be out of date. Code that needs
    // the grid's numbers has to come through here; the ownership flag is still that of
    // FDescriptor.
    descriptor.Grid.Value = FImgOpt.Grid();
    return descriptor;
}

void TRdgImage::SetDescriptor(TRdgDescriptor descriptor) {
    // The grid goes first, so that the ownership in the new descriptor has the last word over a
    // flag that ImgOptChanged may set meanwhile.
    FImgOpt.SetGrid(descriptor.Grid.Value);
    FDescriptor = std::move(descriptor);
}

// Has the pictures looked up again when they are next needed.
void TRdgImage::Restart() {
    Link(FFrameImage, nullptr);
    Link(FBaseImage, nullptr);
    ChangedEx(TGraphicChange::ClearFlag);
}

TRdGraphic* TRdgImage::ResolveImage() {
    // Has to precede the frame name, because inheriting from the base can bring in its frames.
    ResolveBaseImage();
    const std::optional<std::wstring> frameName = FDescriptor.FrameName();
    if (!frameName)
        return FBaseImage;
    // The frame's picture is kept until the link is cleared, which InheritValues does when the
    // frame's name changes. If the lookup fails the result is null, not the base picture.
    if (!FFrameImage)
        Link(FFrameImage, ImageByName(*frameName));
    return FFrameImage;
}

void TRdgImage::ResolveBaseImage() {
    if (!FBaseImage)
        SetBaseImage(ImageByName(ImgName()));
}

void TRdgImage::SetBaseImage(TRdGraphic* image) {
    if (image == FBaseImage)
        return;
    // InheritValues reads FBaseImage, so the link is made first. If Link refuses the image because
    // it would close a circle, there is no base and nothing is inherited.
    Link(FBaseImage, image);
    InheritValues();
}

void TRdgImage::InheritValues() {
    TRdgImage* base = BaseDescriptor();
    if (!base)
        return;
    // The base completes its own values first, so that settings from further along the chain
    // arrive here too.
    base->ResolveBaseImage();
    InheritLines(FValues, base->FValues, base->FDescriptor.Frames);
    TRdgDescriptor descriptor = Descriptor();
    descriptor.Inherit(base->Descriptor());
    // FDescriptor still holds the old frame at this point, so the comparison must come before
    // SetDescriptor. Clearing the link makes ResolveImage fetch the new picture.
    if (descriptor.FrameName() != FDescriptor.FrameName())
        Link(FFrameImage, nullptr);
    SetDescriptor(std::move(descriptor));
}

TRdgImage* TRdgImage::BaseDescriptor() const {
    return dynamic_cast<TRdgImage*>(FBaseImage);
}

// The links never form a circle, so every walk along them ends.
void TRdgImage::Link(TRdGraphic*& link, TRdGraphic* image) {
    // An image that is drawn from this one, directly, through others or by being this very image,
    // is replaced by null.
    if (const auto* descriptor = dynamic_cast<const TRdgImage*>(image); descriptor && descriptor->IsDrawnFrom(*this))
        image = nullptr;
    TRdGraphic* previous = std::exchange(link, image);
    // Both links may lead to the same picture, which must go on notifying this image while either
    // does. The exchange comes first so that this test sees the links as they now are.
    if (previous && previous != FBaseImage && previous != FFrameImage)
        previous->RemoveDependant(*this);
    if (image)
        image->AddDependant(*this);
}

bool TRdgImage::IsDrawnFrom(const TRdGraphic& image) const {
    std::vector<const TRdgImage*> reached{this};
    // The vector is both the queue and the record of what has been seen, so a descriptor reached
    // by two ways is examined once. It grows during the walk, which an index survives and an
    // iterator would not.
    for (std::size_t index = 0; index < reached.size(); ++index) {
        if (reached[index] == &image)
            return true;
        for (const TRdGraphic* link : {reached[index]->FBaseImage, reached[index]->FFrameImage}) {
            const auto* next = dynamic_cast<const TRdgImage*>(link);
            if (next && std::ranges::find(reached, next) == reached.end())
                reached.push_back(next);
        }
    }
    return false;
}

void TRdgImage::ForgetGraphic(const TRdGraphic& graphic) {
    // The pointers are cleared directly and not through Link, so nothing is called on the graphic.
    for (TRdGraphic** link : {&FBaseImage, &FFrameImage}) {
        if (*link == &graphic)
            *link = nullptr;
    }
}

// Names are looked up when they are first needed, which to a caller is no change.
TRdgImage& TRdgImage::Unconst() const {
    return const_cast<TRdgImage&>(*this); // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

TRdgImage::TDrawSource TRdgImage::Resolved() const {
    TDrawSource source;
    // Walks from this image along the pictures that the descriptors resolve to, until one is not a
    // descriptor or is missing. The nearest setting wins: with alpha unset here and 128 in the
    // base, the result is 128, whatever lies beyond.
    for (TRdgImage* link = &Unconst(); link; link = dynamic_cast<TRdgImage*>(source.Last)) {
        source.Last = link->ResolveImage();
        const TSourceRect& rect = link->FDescriptor.Rect.Value;
        if (source.Rect == TRect())
            source.Rect = TRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
        if (source.Alpha == kInheritedAlpha)
            source.Alpha = link->FDescriptor.Alpha.Value;
    }
    source.Png = dynamic_cast<TPngImage*>(source.Last);
    // No descriptor gave a rectangle, so the whole of the last picture is used.
    if (source.Last && source.Rect == TRect())
        source.Rect = TRect(source.Last->Size());
    // The PNG's own alpha counts only when the entire chain leaves it open.
    if (source.Png && source.Alpha == kInheritedAlpha)
        source.Alpha = source.Png->AlphaBlendValue();
    return source;
}

} // namespace vexo
