#pragma once

#include "base/text.h"
#include "ui/control_canvas.h"
#include "ui/win_control.h"

#include <string_view>

namespace vexo {

enum class TOwnerDrawFlag { odSelected, odDisabled, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = TEnumSet<TOwnerDrawFlag>;

// From the ODS_ bits of a DRAWITEMSTRUCT.
TOwnerDrawState OwnerDrawStateOf(UINT itemState);

// The item's index, its rectangle and its state; draw on the sender's canvas.
using TDrawItemEvent = TEvent<TPersistent&, int, const TRect&, TOwnerDrawState>;

// What a list box and a combo box share: lines of text, one of which may be selected, kept in step with a native
// control.
class TListControl : public TWinControl {
public:
    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;

    const TTexts& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
    // Leaves nothing selected.
    void SetItems(const TTexts& items);
    void AddItem(std::wstring_view text);
    // Keeps the selection.
    void SetItem(int index, std::wstring_view text);

    // -1 for none, which an index out of range also gives. Setting it fires no event.
    int ItemIndex() const;
    virtual void SetItemIndex(int index);
    // Counts when the control draws its own items.
    int ItemHeight() const { return FItemHeight; }
    virtual void SetItemHeight(int height);

    TControlCanvas& Canvas() { return FCanvas; }

    TDrawItemEvent OnDrawItem;

protected:
    // The native control's names for the same requests.
    struct TListMessages {
        UINT Add, Reset, GetSelection, SetSelection, SetItemHeight;
    };

    TListControl(TComponent* owner, const TListMessages& messages);

    void Loaded() override;
    void CreateWnd() override;
    void DestroyWnd() override;

    virtual bool IsOwnerDrawn() const = 0;
    virtual void SendItemHeight();
    // The canvas has the font and the brush for the item's state.
    virtual void DrawItem(int index, const TRect& area, TOwnerDrawState state);

private:
    void SendItems();
    void DrawNativeItem(const DRAWITEMSTRUCT& item);

    TListMessages FMessages;
    TControlCanvas FCanvas{*this};
    TTexts FItems;
    // Stands in for the window's own while there is none.
    int FItemIndex = -1;
    int FItemHeight = 16;
};

} // namespace vexo
