#include "imaging/patching/picture_formats.h"

#include "base/text.h"
#include "imaging/descriptor/rdg_image.h"
#include "imaging/png/png_image.h"
#include "ui/filer.h"
#include "ui/graphics/bitmap.h"

#include <algorithm>

namespace vexo {
namespace {

bool StartsLikePng(TStream& data) {
    const std::string_view signature = TPngImage::kGraphicClass.Signature;
    const std::int64_t start = data.Position();
    const TBytes head = data.ReadBytes(std::min<std::int64_t>(data.Remaining(), std::ssize(signature)));
    data.SetPosition(start);
    return AsChars(head) == signature;
}

// Forms from elsewhere name PNG classes that we do not have, so the data have the last word.
const TGraphicClass* ChooseGraphicClass(std::wstring_view name, TStream& data) {
    const TGraphicClass* named = GraphicClassOfName(name);
    return named != &TBitmap::kGraphicClass && StartsLikePng(data) ? &TPngImage::kGraphicClass : named;
}

void ReadDescriptor(TPicture& picture, TFiler& filer) {
    auto descriptor = std::make_shared<TRdgImage>();
    try {
        descriptor->DefineProperties(filer);
    } catch (const Exception& error) {
        throw EReadError(L"rdg:" + error.Message());
    }
    picture.AdoptGraphic(std::move(descriptor));
}

void ReplaceFormatClass(const TGraphicClass& old, const TGraphicClass& replacement) {
    for (TFileFormat& format : TPicture::FileFormats()) {
        if (format.GraphicClass == &old)
            format.GraphicClass = &replacement;
    }
}

} // namespace

constinit const TGraphicClass TAlphaIcon::kGraphicClass{L"TIcon", MakeGraphic<TAlphaIcon>, {"\0\0\1\0", 4}};

void TAlphaIcon::AssignTo(TPersistent& destination) const {
    auto* bitmap = dynamic_cast<TBitmap*>(&destination);
    if (!bitmap || Empty())
        return TIcon::AssignTo(destination);

    // A PNG picture knows how to give an icon without alpha the transparency of its mask.
    TPngImage pixels;
    if (!pixels.LoadFromIconHandle(Handle(), true))
        throw EInvalidGraphic(L"Icon image is not valid");
    bitmap->Assign(&pixels);
}

const TGraphicClass* GraphicClassOfName(std::wstring_view name) {
    if (SameText(name, L"TPngImage") || SameText(name, L"TPNGGraphic") || SameText(name, L"TRdLitePng"))
        return &TPngImage::kGraphicClass;
    return SameText(name, L"TIcon") ? &TAlphaIcon::kGraphicClass : FindFormatByClassName(name);
}

const TGraphicClass* GraphicClassOfExt(std::wstring_view extension) {
    return SameText(extension, L"png") ? &TPngImage::kGraphicClass : FindFormatByExtension(extension);
}

void RegisterPngFormat() {
    std::erase_if(TPicture::FileFormats(),
                  [](const TFileFormat& format) { return format.Extension.empty() || format.Extension == L"png"; });
    ReplaceFormatClass(TIcon::kGraphicClass, TAlphaIcon::kGraphicClass);
    TPicture::RegisterFileFormat(L"PNG", L"Png Image", TPngImage::kGraphicClass);
}

void RegisterRdgFormat() {
    TPicture::RegisterFileFormat(L"RDG", L"Rdg Image", TRdgImage::kGraphicClass);
}

void UnregisterImagingFormats() {
    TPicture::UnregisterGraphicClass(TPngImage::kGraphicClass);
    TPicture::UnregisterGraphicClass(TRdgImage::kGraphicClass);
    ReplaceFormatClass(TAlphaIcon::kGraphicClass, TIcon::kGraphicClass);
}

// A descriptor is stored as its "Text", any other graphic as "Data".
void Rd_PictureDefineProperties(TPicture& picture, TFiler& filer) {
    auto* descriptor = dynamic_cast<TRdgImage*>(picture.Graphic());
    if (descriptor && (!filer.IsReading() || filer.IsReading(L"Text")))
        descriptor->DefineProperties(filer);
    else if (filer.IsReading(L"Text"))
        ReadDescriptor(picture, filer);
    else
        picture.DefineData(filer, ChooseGraphicClass);
}

void Rd_PictureLoadFromFile(TPicture& picture, const std::wstring& fileName) {
    picture.LoadFromFileAs(fileName, GraphicClassOfExt(FormatExtension(fileName)));
}

} // namespace vexo
