#pragma once

#include "ui/controls/list_control.h"

#include <string>
#include <string_view>

namespace vexo {

enum class TComboBoxStyle { csDropDownList, csOwnerDrawFixed };

constexpr std::wstring_view EnumNames(TComboBoxStyle) {
    return L"csDropDownList csOwnerDrawFixed";
}

// Windows' combo box, as a choice from a list. Its Text is that of the selected item, and setting it selects the item
// that has it. Windows decides the height of the closed box.
class TComboBox : public TListControl {
public:
    explicit TComboBox(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    std::wstring Text() const override;

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    // The most items that the open list shows.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int count) { FDropDownCount = count; }
    // Shown while no item is selected.
    const std::wstring& TextHint() const { return FTextHint; }
    void SetTextHint(std::wstring_view hint);

    // These send CB_GETDROPPEDSTATE and CB_SHOWDROPDOWN to the window.
    bool DroppedDown();
    void SetDroppedDown(bool dropped);
    // Closes the list, unless the press was its own.
    void CancelMode(TControl* sender) override;

    // When the user chooses an item: OnClick, then OnSelect or, without that, OnChange.
    TNotifyEvent OnSelect;
    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void StoreText(std::wstring_view text) override;
    bool IsOwnerDrawn() const override { return FStyle == TComboBoxStyle::csOwnerDrawFixed; }
    void SendItemHeight() override;

    // CBN_DROPDOWN calls DropDown and then AdjustDropDown, which sizes the list.
    virtual void DropDown() { OnDropDown(*this); }
    virtual void AdjustDropDown();
    virtual void CloseUp() { OnCloseUp(*this); }
    virtual void Select();
    virtual void Change() { OnChange(*this); }
    virtual void DoSetTextHint(const std::wstring& hint);

private:
    void Command(WORD notification);

    std::wstring FTextHint;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDownList;
    int FDropDownCount = 8;
};

} // namespace vexo
