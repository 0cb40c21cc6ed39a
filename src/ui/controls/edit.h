#pragma once

#include "ui/win_control.h"

#include <string>
#include <string_view>
#include <utility>

namespace vexo {

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

constexpr std::wstring_view EnumNames(TEditCharCase) {
    return L"ecNormal ecUpperCase ecLowerCase";
}

// One line of editable text, on Windows' edit control. With AutoSize and a border its height follows its font.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { SetStyle(FAlignment, alignment); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase charCase) { SetStyle(FCharCase, charCase); }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide) { SetStyle(FHideSelection, hide); }
    // 0 shows the text itself.
    wchar_t PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(wchar_t character) { SetStyle(FPasswordChar, character); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);
    // 0 is no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length);
    // Shown while the text is empty.
    const std::wstring& TextHint() const { return FTextHint; }
    void SetTextHint(std::wstring_view hint);

    void SetSelection(int start, int length);
    void SelectAll();
    virtual void Clear() { SetText({}); }

    // The text changed, by the user or by the program.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void CanAutoSize(TSize& size) override;
    void DoEnter() override;
    void TextChanged() override;
    void FontChanged() override;

    virtual void Change() { OnChange(*this); }
    virtual void DoSetTextHint(const std::wstring& hint);

private:
    // Windows fixes these when it makes the window.
    template <typename T>
    void SetStyle(T& field, T value) {
        if (std::exchange(field, value) != value)
            RecreateWnd();
    }

    std::wstring FTextHint;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TEditCharCase FCharCase = TEditCharCase::ecNormal;
    int FMaxLength = 0;
    wchar_t FPasswordChar = 0;
    bool FHideSelection = true;
    bool FReadOnly = false;
    bool FCreating = false;
};

} // namespace vexo
