#pragma once

#include "base/win32.h"
#include "ui/form.h"
#include "ui/graphics/color.h"
#include "ui/graphics/geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace vexo {

// Registers them only once, so that they never take the place of a higher layer's classes.
struct TStandardClasses {
    TStandardClasses();
};

// Gives a test a white form of 400 by 300 without a border, on the screen and active, with the mouse away from it. An
// exception that reaches a window procedure fails the test.
class TUiTest : public testing::Test {
protected:
    TUiTest();
    ~TUiTest() override;

    // A new control, which the form owns.
    template <typename T>
    T& Add(const TRect& bounds, TWinControl* parent = nullptr) {
        T& control = Form.Create<T>();
        control.SetBoundsRect(bounds);
        control.SetParent(parent ? parent : &Form);
        return control;
    }

    TStandardClasses Classes;
    TForm Form{nullptr};
};

// Handles messages until the condition holds; false when patience ran out.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

// These put the real cursor on a client point of the control and send the message at once to the window that Windows
// would choose: the one that holds the mouse, or else the one under it.
void MoveMouse(TControl& control, TPoint point);
void PressMouse(TControl& control, TPoint point, TMouseButton button = TMouseButton::mbLeft);
void ReleaseMouse(TControl& control, TPoint point, TMouseButton button = TMouseButton::mbLeft);
void ClickMouse(TControl& control, TPoint point, TMouseButton button = TMouseButton::mbLeft);
void ClickMouse(TControl& control);
void DoubleClickMouse(TControl& control, TPoint point);
// Takes the cursor off every window and waits until the control under it has been left.
void MoveMouseAway();

// These go to the window that has the focus. Positive notches turn the wheel up.
void TurnWheel(int notches);
void PressKey(WORD key);
void TypeText(std::wstring_view text);

// The pixels that a control's rectangle has in its form's window, once all that is due has been painted.
class TScreenshot {
public:
    explicit TScreenshot(TControl& control);

    TSize Size() const { return FSize; }
    TColor Pixel(int x, int y) const;
    int Count(TColor color) const;
    // The smallest rectangle around the pixels of any other colour.
    TRect BoundsOutside(TColor background) const;
    bool operator==(const TScreenshot&) const = default;

    // As screenshots/NAME.png in the build folder.
    void Save(std::wstring_view name) const;

private:
    TSize FSize;
    std::vector<std::uint32_t> FPixels;
};

struct TGuiHandles {
    int Gdi = 0;
    // All of them where Windows counts them; else the menus, icons and cursors.
    int User = 0;
    int Windows = 0;

    bool operator==(const TGuiHandles&) const = default;
};

// The GDI and USER objects of this process and the windows of this thread.
TGuiHandles CountGuiHandles();

void PrintTo(TPoint point, std::ostream* out);
void PrintTo(TSize size, std::ostream* out);
void PrintTo(const TRect& rect, std::ostream* out);
void PrintTo(const TGuiHandles& handles, std::ostream* out);

} // namespace vexo
