#pragma once

#include "ui/controls/list_control.h"

#include <string_view>

namespace vexo {

enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed };

constexpr std::wstring_view EnumNames(TListBoxStyle) {
    return L"lbStandard lbOwnerDrawFixed";
}

// Windows' list box. OnClick fires when the user selects an item, by mouse or by key.
class TListBox : public TListControl {
public:
    explicit TListBox(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;

    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle style);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // The first item in view.
    int TopIndex();
    void SetTopIndex(int index);
    TRect ItemRect(int index);
    // The item at this client point, or -1.
    int ItemAtPos(TPoint point);

protected:
    void CreateParams(TCreateParams& params) override;
    bool IsOwnerDrawn() const override { return FStyle == TListBoxStyle::lbOwnerDrawFixed; }

private:
    TListBoxStyle FStyle = TListBoxStyle::lbStandard;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
};

} // namespace vexo
