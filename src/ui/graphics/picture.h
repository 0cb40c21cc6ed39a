#pragma once

#include "base/stream.h"
#include "ui/graphics/graphic.h"
#include "ui/persistent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

struct TFileFormat {
    std::wstring Extension; // in lower case, without the dot
    std::wstring Description;
    const TGraphicClass* GraphicClass;
};

// Holds one graphic of any kind, or none, and passes its changes on. A control owns it, on the main thread.
class TPicture : public TPersistent {
public:
    ~TPicture() override;

    TNotifyEvent OnChange;

    // Copies the graphic of another picture, or a graphic; null empties the picture.
    const TPropertyTable& Properties() const override;
    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;

    TGraphic* Graphic() const { return FGraphic.get(); }
    // Takes a copy; null empties the picture.
    void SetGraphic(const TGraphic* graphic);
    // Takes the graphic itself, and its OnChange.
    void AdoptGraphic(std::shared_ptr<TGraphic> graphic);
    void Clear() { AdoptGraphic(nullptr); }

    // Without a graphic, or with an empty one.
    bool Empty() const { return !FGraphic || FGraphic->Empty(); }
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    TSize Size() const { return {Width(), Height()}; }

    // The extension chooses the format; an unknown one throws EInvalidGraphic.
    void LoadFromFile(const std::wstring& fileName);
    void LoadFromFileAs(const std::wstring& fileName, const TGraphicClass* graphicClass);
    // An RCDATA resource, whose first bytes choose the format; an unknown one throws EInvalidGraphic.
    void LoadFromResource(const std::wstring& name);

    // The picture inside a form: a length byte, the graphic's class name in UTF-8, then the graphic's own data.
    void WriteData(TStream& stream) const;
    // Defines that as the property "Data", given what picks the class (or null) from the name and the data.
    using TGraphicChooser = const TGraphicClass* (*)(std::wstring_view className, TStream& data);
    void DefineData(TFiler& filer, TGraphicChooser choose);
    void ReadData(TStream& stream, TGraphicChooser choose);

    // The known formats, at first "bmp", "ico" and "gif". Of two for one extension the later counts. Changed only while
    // the program starts and ends.
    static std::vector<TFileFormat>& FileFormats();
    static void RegisterFileFormat(std::wstring_view extension, std::wstring_view description,
                                   const TGraphicClass& graphicClass);
    static void UnregisterGraphicClass(const TGraphicClass& graphicClass);

protected:
    void AssignTo(TPersistent& destination) const override;

private:
    std::shared_ptr<TGraphic> FGraphic;
};

// In lower case, without the dot.
std::wstring FormatExtension(std::wstring_view fileName);

// Null when no format fits.
const TGraphicClass* FindFormatByExtension(std::wstring_view extension);
const TGraphicClass* FindFormatByClassName(std::wstring_view className);

// What the methods of the same names do; either may be detoured.
void PictureDefineProperties(TPicture& picture, TFiler& filer);
void PictureLoadFromFile(TPicture& picture, const std::wstring& fileName);

} // namespace vexo
