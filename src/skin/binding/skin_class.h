#pragma once

#include "base/event.h"
#include "base/text.h"
#include "imaging/containers/string_lists.h"
#include "skin/binding/skin_class_draw.h"
#include "ui/graphics/geometry.h"
#include "ui/persistent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class TComponent;
class TControl;
class TPngImage;

// What the compositor keeps for one windowed control from one paint to the next.
struct TCompositorState {
    // Whether what lies behind the control shows through.
    bool AlphaComposition = false;
    // 32-bit; the first two exist from CreateBackBuffer on.
    std::shared_ptr<TPngImage> BackBuffer;
    std::shared_ptr<TPngImage> Background;
    std::shared_ptr<TPngImage> BlurredBackground;
    bool BackBufferValid = false;
    bool BackgroundValid = false;
    // In client coordinates.
    TRect DirtyRect;
};

// The AllSkin of a control, a font or a form skin, which owns it on the main thread. It names a list of "path=value"
// lines in the skin-class table (see web_res.h) and sets them on its owner, and it carries the drawing effects.
class TRdSkinClass final : public TPersistent {
public:
    // The skin is applied along with `parentSkin`. Without `control`, an owner that is a component takes that part.
    explicit TRdSkinClass(TPersistent& owner, TRdSkinClass* parentSkin = nullptr, TComponent* control = nullptr);
    ~TRdSkinClass() override;

    // SkinClass or IgnoreValues changed.
    TEvent<> OnChange;

    const TPropertyTable& Properties() const override;
    // Copies IgnoreValues and SkinClass but not Draw; null clears the two.
    void Assign(const TPersistent* source) override;
    bool SameAs(const TRdSkinClass& other) const;
    bool IsEmpty() const;

    TPersistent& Owner() const { return FOwner; }
    // Null for the skin of something that is no control and belongs to none.
    TControl* Control() const;

    const std::wstring& SkinClass() const { return FSkinClass; }
    void SetSkinClass(std::wstring_view value);
    // The table's first key: the owner's class name, unless another was set.
    std::wstring_view TypeName() const;
    void SetTypeName(std::wstring_view value) { FTypeName = value; }
    // Paths that ApplySkin leaves alone, with all that lies below them.
    TStringValueList& IgnoreValues() { return FIgnoreValues; }
    const TStringValueList& IgnoreValues() const { return FIgnoreValues; }
    // Turning it on empties all the owner's pictures.
    bool ClearOwnerPic() const { return FClearOwnerPic; }
    void SetClearOwnerPic(bool value);
    // Whether the skin's pictures also replace those that came from elsewhere.
    bool ForceUseSkinPic() const { return FForceUseSkinPic; }
    void SetForceUseSkinPic(bool value);

    // Throws EReadError for a value that does not fit its property.
    void ApplySkin(bool includeChildren = true);
    // The lines that ApplySkin last took from the table.
    const TTexts& SkinValues() const { return FSkinValues.Lines(); }
    // The owner as it is now, as such lines.
    TTexts CurrentValues() const;

    TRdSkinClassDraw& Draw() { return FDraw; }
    const TRdSkinClassDraw& Draw() const { return FDraw; }

    // For windowed controls; a second call does nothing.
    void CreateBackBuffer();
    TCompositorState& Compositor() { return FCompositor; }
    const TCompositorState& Compositor() const { return FCompositor; }

private:
    bool IsSkinClassStored() const;
    void ApplyUnlessBusy();
    void ApplyValues();

    TPersistent& FOwner;
    TComponent* FComponent;
    TRdSkinClass* FParentSkin;
    std::vector<TRdSkinClass*> FChildren;

    std::wstring FSkinClass;
    std::wstring FTypeName;
    TStringValueList FIgnoreValues;
    TStringListEx FSkinValues;
    bool FClearOwnerPic = false;
    bool FForceUseSkinPic = false;
    mutable bool FListingValues = false;

    TRdSkinClassDraw FDraw{*this};
    TCompositorState FCompositor;
};

} // namespace vexo
