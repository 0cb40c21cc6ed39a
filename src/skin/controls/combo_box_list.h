#pragma once

#include "skin/controls/rd_scroll_bar.h"
#include "skin/window/form_skin.h"
#include "ui/application.h"
#include "ui/controls/list_box.h"
#include "ui/form.h"

#include <optional>

namespace vexo {

class TRdComboBox;

// The items of an open TRdComboBox, which draws them. The selection follows the mouse, and a skinned scroll bar
// takes the place of the list's own.
class TRdComboBoxList final : public TListBox {
public:
    // What an item's text is indented by, beyond the combo box's TextOffX.
    static constexpr int kTextIndent = 3;

    TRdComboBoxList(TComponent* owner, TRdComboBox& combo, TRdScrollBar& scrollBar);

    void WndProc(TMessage& message) override;
    void Click() override;
    void MouseLeave() override;

    // Takes the combo box's items, selection and looks.
    void Load();
    void FollowScrollBar();

protected:
    void MouseUp(TMouseButton button, TShiftState shift, TPoint point) override;
    void KeyDown(WORD& key, TShiftState shift) override;

private:
    void AfterMessage(TMessage& message);
    void UpdateScrollBar();
    void HotTrack(TPoint point);

    TRdComboBox& FCombo;
    TRdScrollBar& FScrollBar;
    // The item that the mouse was last seen on; -1 for none of them.
    std::optional<int> FHotIndex;
    bool FScrolling = false;
};

// The window in which a TRdComboBox, its owner, shows its list. While it is open it watches the whole application for
// a reason to close.
class TRdComboboxListForm final : public TForm {
public:
    explicit TRdComboboxListForm(TRdComboBox& combo);
    ~TRdComboboxListForm() override;

    void Open();
    void Dismiss();

    TRdComboBoxList& ListBox() { return FListBox; }
    TRdScrollBar& ScrollBar() { return FScrollBar; }
    TRdFormSkin& Shadow() { return FShadow; }

protected:
    void CreateParams(TCreateParams& params) override;

private:
    void FocusList();
    void AppMessage(const MSG& message, bool& handled);
    bool IsMouseOnFace() const;
    void CloseIfOutside();

    TRdComboBox& FCombo;
    TRdScrollBar FScrollBar;
    TRdComboBoxList FListBox{this, FCombo, FScrollBar};
    TRdFormSkin FShadow{this};
    std::optional<TApplicationEvents> FWatch;
};

// Where a list of this size opens: below the face, or above it if only that keeps it on the form, and always between
// the monitor's top and bottom.
TRect DropDownBounds(TSize size, const TRect& face, const TRect& form, const TRect& monitor);

} // namespace vexo
