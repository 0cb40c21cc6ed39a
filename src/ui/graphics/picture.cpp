#include "ui/graphics/picture.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/path.h"
#include "base/program.h"
#include "base/text.h"
#include "ui/filer.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/gif_image.h"
#include "ui/graphics/icon.h"
#include "ui/graphics/patchable.h"
#include "ui/property.h"

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

const TGraphicClass* FindLastFormat(auto fits) {
    const auto& formats = TPicture::FileFormats();
    const auto found = std::find_if(formats.rbegin(), formats.rend(), fits);
    return found == formats.rend() ? nullptr : found->GraphicClass;
}

bool DiffersFromAncestor(const TGraphic* graphic, const TPersistent* ancestor) {
    if (!ancestor)
        return graphic != nullptr;
    const auto* picture = dynamic_cast<const TPicture*>(ancestor);
    if (!picture)
        return true;
    const TGraphic* inherited = picture->Graphic();
    return graphic != inherited && !(graphic && inherited && graphic->Equals(*inherited));
}

} // namespace

TPicture::~TPicture() {
    if (FGraphic)
        FGraphic->OnChange = nullptr;
}

const TPropertyTable& TPicture::Properties() const {
    static const TPropertyTable table = TProperties<TPicture>(L"TPicture", TPersistent::Properties());
    return table;
}

void TPicture::Assign(const TPersistent* source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(source))
        SetGraphic(picture->Graphic());
    else if (const auto* graphic = dynamic_cast<const TGraphic*>(source); graphic || !source)
        SetGraphic(graphic);
    else
        TPersistent::Assign(source);
}

void TPicture::AssignTo(TPersistent& destination) const {
    if (dynamic_cast<TGraphic*>(&destination))
        destination.Assign(Graphic());
    else
        TPersistent::AssignTo(destination);
}

void TPicture::SetGraphic(const TGraphic* graphic) {
    if (!graphic)
        return Clear();
    auto copy = graphic->GraphicClass().Create();
    copy->Assign(graphic);
    AdoptGraphic(std::move(copy));
}

void TPicture::AdoptGraphic(std::shared_ptr<TGraphic> graphic) {
    if (FGraphic)
        FGraphic->OnChange = nullptr;
    FGraphic = std::move(graphic);
    if (FGraphic)
        FGraphic->OnChange = [this](TPersistent&) { OnChange(*this); };
    OnChange(*this);
}

void TPicture::LoadFromFile(const std::wstring& fileName) {
    PictureLoadFromFile(*this, fileName);
}

void TPicture::LoadFromFileAs(const std::wstring& fileName, const TGraphicClass* graphicClass) {
    if (!graphicClass)
        throw EInvalidGraphic(Format(L"Unknown picture file extension (.%s)", FormatExtension(fileName)));
    auto graphic = graphicClass->Create();
    graphic->LoadFromFile(fileName);
    AdoptGraphic(std::move(graphic));
}

void TPicture::LoadFromResource(const std::wstring& name) {
    const TByteView data = ResourceData(name);
    const TGraphicClass* graphicClass = FindLastFormat([&](const TFileFormat& format) {
        return !format.GraphicClass->Signature.empty() && AsChars(data).starts_with(format.GraphicClass->Signature);
    });
    if (!graphicClass)
        throw EInvalidGraphic(Format(L"The resource %s is not a picture of a known format", name));
    auto graphic = graphicClass->Create();
    TMemoryStream stream(data);
    graphic->LoadFromStream(stream);
    AdoptGraphic(std::move(graphic));
}

void TPicture::DefineProperties(TFiler& filer) {
    // A form may name a resource instead of holding the data; it is written back as data.
    const auto load = [this](const TValue& name) { LoadFromResource(name.AsString()); };
    filer.DefineProperty(L"Resource", load, nullptr, false);
    PictureDefineProperties(*this, filer);
}

void TPicture::DefineData(TFiler& filer, TGraphicChooser choose) {
    const auto read = [&](const TValue& value) {
        TMemoryStream stream(value.AsBinary());
        ReadData(stream, choose);
    };
    const auto write = [&] {
        TMemoryStream stream;
        WriteData(stream);
        return TValue::Binary(stream.Bytes());
    };
    filer.DefineProperty(L"Data", read, write, !filer.IsReading() && DiffersFromAncestor(Graphic(), filer.Ancestor()));
}

void TPicture::ReadData(TStream& stream, TGraphicChooser choose) {
    const TBytes name = stream.ReadBytes(ReadStruct<std::uint8_t>(stream));
    std::shared_ptr<TGraphic> graphic;
    if (const TGraphicClass* graphicClass = choose(FromUtf8(AsChars(name)), stream)) {
        graphic = graphicClass->Create();
        graphic->ReadData(stream);
    }
    AdoptGraphic(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) const {
    const std::string name = FGraphic ? ToUtf8(FGraphic->GraphicClass().Name) : std::string();
    WriteStruct(stream, static_cast<std::uint8_t>(name.size()));
    stream.Write(AsBytes(name));
    if (FGraphic)
        FGraphic->WriteData(stream);
}

std::vector<TFileFormat>& TPicture::FileFormats() {
    static std::vector<TFileFormat> formats{
        {L"ico", L"Icons", &TIcon::kGraphicClass},
        {L"bmp", L"Bitmaps", &TBitmap::kGraphicClass},
        {L"gif", L"GIF Image", &TGIFImage::kGraphicClass},
    };
    return formats;
}

void TPicture::RegisterFileFormat(std::wstring_view extension, std::wstring_view description,
                                  const TGraphicClass& graphicClass) {
    FileFormats().push_back({LowerCase(extension), std::wstring(description), &graphicClass});
}

void TPicture::UnregisterGraphicClass(const TGraphicClass& graphicClass) {
    std::erase_if(FileFormats(), [&](const TFileFormat& format) { return format.GraphicClass == &graphicClass; });
}

std::wstring FormatExtension(std::wstring_view fileName) {
    return LowerCase(ExtractFileExt(fileName).erase(0, 1));
}

const TGraphicClass* FindFormatByExtension(std::wstring_view extension) {
    return FindLastFormat([&](const TFileFormat& format) { return SameText(format.Extension, extension); });
}

const TGraphicClass* FindFormatByClassName(std::wstring_view className) {
    return FindLastFormat([&](const TFileFormat& format) { return format.GraphicClass->Name == className; });
}

VEXO_PATCHABLE void PictureDefineProperties(TPicture& picture, TFiler& filer) {
    picture.DefineData(filer, [](std::wstring_view className, TStream&) { return FindFormatByClassName(className); });
}

VEXO_PATCHABLE void PictureLoadFromFile(TPicture& picture, const std::wstring& fileName) {
    picture.LoadFromFileAs(fileName, FindFormatByExtension(FormatExtension(fileName)));
}

} // namespace vexo
