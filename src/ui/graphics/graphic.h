#pragma once

#include "base/exception.h"
#include "base/stream.h"
#include "base/win32.h"
#include "ui/graphics/geometry.h"
#include "ui/persistent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vexo {

class TCanvas;
class TGraphic;

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A kind of graphic, as a value: its name in stored forms and the way to make an empty one. Compare by address.
struct TGraphicClass {
    std::wstring_view Name;
    std::shared_ptr<TGraphic> (*Create)();
    // What its data begins with, if anything tells it apart.
    std::string_view Signature = {};
};

// As in: constinit const TGraphicClass TBitmap::kGraphicClass{L"TBitmap", MakeGraphic<TBitmap>, "BM"};
template <typename T>
std::shared_ptr<TGraphic> MakeGraphic() {
    return std::make_shared<T>();
}

// What goes to or comes from the clipboard. Whoever receives the handles from a graphic owns them.
struct TClipboardData {
    UINT Format = 0;
    HANDLE Data = nullptr;
    HPALETTE Palette = nullptr;
};

// The base of everything that a canvas can draw and a TPicture can hold. One thread uses it at a time.
class TGraphic : public TPersistent {
public:
    TNotifyEvent OnChange;

    virtual const TGraphicClass& GraphicClass() const = 0;

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    TSize Size() const { return {Width(), Height()}; }
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
    virtual void SetSize(int width, int height);

    // Whether what lies behind may show through.
    virtual bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool value);
    virtual bool SupportsPartialTransparency() const { return false; }
    virtual HPALETTE Palette() const { return nullptr; }
    virtual void SetPalette(HPALETTE /*palette*/) {}

    bool Modified() const { return FModified; }
    // Only stores the flag.
    void SetModified(bool value) { FModified = value; }
    // Marks the graphic as modified and fires OnChange.
    virtual void Changed();

    // Stretched to the rectangle. A graphic that knows no opacity draws as it always does.
    virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;
    virtual void DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t opacity);

    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) const = 0;
    virtual void LoadFromFile(const std::wstring& fileName);
    virtual void SaveToFile(const std::wstring& fileName) const;
    // The graphic inside a form; the same as in a file unless a descendant says otherwise.
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

    // A graphic without a clipboard format throws EInvalidGraphic.
    virtual void LoadFromClipboardFormat(const TClipboardData& data);
    virtual TClipboardData SaveToClipboardFormat() const;

    // Of the same class, and both empty or with the same data.
    virtual bool Equals(const TGraphic& other) const;

private:
    bool FTransparent = false;
    bool FModified = false;
};

} // namespace vexo
