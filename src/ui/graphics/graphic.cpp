/*
 * Supplies what graphics have in common, on top of the methods that descendants provide. Files go
 * through the stream methods, and drawing with an opacity falls back to plain Draw. Changes are
 * reported through Changed, which sets the modified flag before handlers run.
 */
#include "ui/graphics/graphic.h"

#include "base/file_stream.h"

namespace vexo {
namespace {

[[noreturn]] void ThrowNoClipboardFormat() {
    throw EInvalidGraphic(L"This picture has no clipboard format");
}

TBytes DataOf(const TGraphic& graphic) {
    TMemoryStream stream;
    graphic.WriteData(stream);
    return stream.Bytes();
}

} // namespace

void TGraphic::SetSize(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

void TGraphic::SetTransparent(bool value) {
    if (FTransparent == value)
        return;
    FTransparent = value;
    Changed();
}

void TGraphic::Changed() {
    FModified = true;
    OnChange(*this);
}

void TGraphic::DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t /*opacity*/) {
    Draw(canvas, rect);
}

void TGraphic::LoadFromFile(const std::wstring& fileName) {
    TFileStream file(fileName, TFileMode::Read);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::wstring& fileName) const {
    TFileStream file(fileName, TFileMode::Create);
    SaveToStream(file);
}

void TGraphic::LoadFromClipboardFormat(const TClipboardData& /*data*/) {
    ThrowNoClipboardFormat();
}

TClipboardData TGraphic::SaveToClipboardFormat() const {
    ThrowNoClipboardFormat();
}

bool TGraphic::Equals(const TGraphic& other) const {
    if (&GraphicClass() != &other.GraphicClass())
        return false;
    // Settles empty graphics without writing them out: two empty ones are equal, and an empty one
    // differs from any other.
    if (Empty() || other.Empty())
        return Empty() && other.Empty();
    // Compares the written bytes, so the same picture stored in two different ways counts as
    // different.
    return DataOf(*this) == DataOf(other);
}

} // namespace vexo
