/*
 * Drives a form as a user would and looks at the result. Mouse moves, presses and releases pass
 * through SendMouse, which places the real cursor and reports the buttons in heldButtons; that
 * variable is shared by the whole program, so each press needs its release. Keys, text and the
 * wheel go to the window with the focus, which is why TUiTest first waits for its form to become
 * active. These messages are sent, not posted, so their handlers have run when a helper returns.
 * TScreenshot copies a control's pixels once, and its other methods read that copy.
 */
#include "support/ui_aids.h"

#include "base/message_pump.h"
#include "support/base_aids.h"
#include "ui/application.h"
#include "ui/class_registry.h"
#include "ui/graphics/device_context.h"
#include "ui/graphics/icon.h"
#include "ui/screen.h"

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <array>
#include <ostream>

namespace vexo {
namespace {

struct TButtonCodes {
    UINT Down;
    UINT Up;
    WPARAM Key;
};

// The button's value is the index, so the rows have to keep the order of TMouseButton. A value
// beyond the third row makes at() throw.
TButtonCodes CodesOf(TMouseButton button) {
    constexpr std::array<TButtonCodes, 3> kCodes{{{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
                                                  {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
                                                  {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON}}};
    return kCodes.at(static_cast<std::size_t>(button));
}

// The MK_ flags of the buttons now down, sent along with every mouse message.
WPARAM heldButtons = 0;

void PutCursor(TPoint screenPoint) {
    if (TScreen::CursorPos() != screenPoint)
        SetCursorPos(screenPoint.x, screenPoint.y);
}

void SendMouse(UINT message, TControl& control, TPoint point) {
    point = control.ClientToScreen(point);
    PutCursor(point);
    // As with real input, a window that has the capture gets the message wherever the point lies.
    // Otherwise it goes to the topmost window there, which may be a child of the control or
    // something that covers it, so the point is converted anew for that window.
    const HWND window = GetCapture() ? GetCapture() : WindowFromPoint(point);
    ScreenToClient(window, &point);
    // Windows gives a disabled window no mouse input, but SendMessageW would reach it all the
    // same.
    if (IsWindowEnabled(window))
        SendMessageW(window, message, heldButtons, PointToLParam(point));
}

// Wine's GetGuiResources always answers 0, but the lower half of a handle is enough for it to name the object's type.
int CountGdiObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);
    int count = 0;
    for (std::uintptr_t index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0 ? 1 : 0;
    return count;
}

// Wine's GetGuiResources answers 0 here too. Its USER handles are the even numbers from 0x20 on, and the lower half
// names the object again; windows are counted on their own.
int CountUserObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))
        return static_cast<int>(count);
    int count = 0;
    for (std::uintptr_t index = 0x20; index <= 0xFFEF; index += 2) {
        const auto handle = reinterpret_cast<HANDLE>(index);
        if (IsMenu(static_cast<HMENU>(handle)) || TIconBitmaps::Of(static_cast<HICON>(handle)))
            ++count;
    }
    return count;
}

int CountWindowsIn(HWND parent) {
    int count = 0;
    // Each call goes on behind the child found last, and null starts at the first one.
    for (HWND child = nullptr; (child = FindWindowExW(parent, child, nullptr, nullptr)) != nullptr;) {
        // A window of another thread is left out together with all that lies in it.
        if (GetWindowThreadProcessId(child, nullptr) == GetCurrentThreadId())
            count += 1 + CountWindowsIn(child);
    }
    return count;
}

} // namespace

TStandardClasses::TStandardClasses() {
    static bool registered = false;
    // The flag is static, so the classes are registered once, however many fixtures a program
    // makes.
    if (!std::exchange(registered, true))
        RegisterStandardClasses();
}

TUiTest::TUiTest() {
    Application().OnException = [](const std::exception& error) { ADD_FAILURE() << "Unhandled: " << error.what(); };
    // A test that ended between a press and its release would leave its button held for the next
    // one.
    heldButtons = 0;
    MoveMouseAway();

    Form.SetBorderStyle(TBorderStyle::bsNone);
    Form.SetBounds(100, 100, 400, 300);
    Form.SetColor(clWhite);
    Form.Show();
    SetForegroundWindow(Form.Handle());
    // Activation comes by way of messages, so they have to be pumped until it is there.
    EXPECT_TRUE(WaitFor([this] { return Form.Active(); }));
    ProcessMessages();
}

TUiTest::~TUiTest() {
    // The hint and the cursor belong to the application and the screen, not to the form, and would
    // last into the next test.
    Application().Hints().CancelHint();
    Screen().SetCursor(TCursor::crDefault);
}

bool WaitFor(const std::function<bool()>& condition) {
    return PumpUntil(condition, kPatience);
}

void MoveMouse(TControl& control, TPoint point) {
    SendMouse(WM_MOUSEMOVE, control, point);
}

void PressMouse(TControl& control, TPoint point, TMouseButton button) {
    MoveMouse(control, point);
    // Windows counts the button itself as held in its down message but no longer in its up
    // message. So the flag is set before the one here, and cleared before the other in
    // ReleaseMouse.
    heldButtons |= CodesOf(button).Key;
    SendMouse(CodesOf(button).Down, control, point);
}

void ReleaseMouse(TControl& control, TPoint point, TMouseButton button) {
    MoveMouse(control, point);
    heldButtons &= ~CodesOf(button).Key;
    SendMouse(CodesOf(button).Up, control, point);
}

void ClickMouse(TControl& control, TPoint point, TMouseButton button) {
    PressMouse(control, point, button);
    ReleaseMouse(control, point, button);
}

void ClickMouse(TControl& control) {
    ClickMouse(control, {control.ClientWidth() / 2, control.ClientHeight() / 2});
}

void DoubleClickMouse(TControl& control, TPoint point) {
    ClickMouse(control, point);
    // Windows sends down, up, double click, up: the double click stands in for the second down
    // message, so PressMouse cannot be used here.
    heldButtons |= MK_LBUTTON;
    SendMouse(WM_LBUTTONDBLCLK, control, point);
    ReleaseMouse(control, point);
}

void MoveMouseAway() {
    // The corner of the screen is away from the form, which TUiTest puts at 100, 100 with a size
    // of 400 x 300.
    PutCursor({TScreen::Width() - 1, TScreen::Height() - 1});
    EXPECT_TRUE(WaitFor([] { return !Application().MouseControl(); }));
}

void TurnWheel(int notches) {
    // The high word is a signed distance, so -1 notch gives -120. Unlike the other mouse messages,
    // this one takes screen coordinates.
    SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), PointToLParam(TScreen::CursorPos()));
}

void PressKey(WORD key) {
    SendMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    // The flags say that the key was down before and is now let go, as in a real key-up message.
    SendMessageW(GetFocus(), WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT));
}

void TypeText(std::wstring_view text) {
    // Only WM_CHAR is sent, so handlers of key-down and key-up see nothing of this text.
    for (const wchar_t character : text)
        SendMessageW(GetFocus(), WM_CHAR, character, 1);
}

TScreenshot::TScreenshot(TControl& control)
    : FSize(control.BoundsRect().Size()), FPixels(static_cast<std::size_t>(FSize.cx) * FSize.cy) {
    const HWND window = GetAncestor(control.WindowHost()->Handle(), GA_ROOT);
    // Paints whatever is still waiting to be redrawn, so that the copy is up to date.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    TRect frame;
    GetWindowRect(window, &frame);
    // The control's corner, counted from that of the whole window with its frame, as DCX_WINDOW
    // does. For a form without a parent at 100, 100 this is 0, 0; for a child at 10, 20 in that
    // borderless form it is 10, 20.
    const TPoint corner = (control.Parent() ? control.Parent()->ClientOrigin() : TPoint()) +
                          control.BoundsRect().TopLeft() - frame.TopLeft();

    const HDC source = GetDCEx(window, nullptr, DCX_CACHE | DCX_WINDOW);
    const TGdiHandle<HBITMAP> copy(CreateCompatibleBitmap(source, FSize.cx, FSize.cy));
    BitBlt(TMemoryDC(copy.Get()).Handle(), 0, 0, FSize.cx, FSize.cy, source, corner.x, corner.y, SRCCOPY);
    // A negative height asks for the top row first, so that pixel x, y is at y * width + x.
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), FSize.cx, -FSize.cy, 1, 32}};
    GetDIBits(source, copy.Get(), 0, FSize.cy, FPixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(window, source);
    // The fourth byte carries no colour and would spoil comparisons.
    for (std::uint32_t& pixel : FPixels)
        pixel &= 0xFFFFFF;
}

TColor TScreenshot::Pixel(int x, int y) const {
    EXPECT_TRUE(TRect(FSize).Contains({x, y})) << x << ", " << y;
    const std::uint32_t pixel = FPixels.at(static_cast<std::size_t>(y) * FSize.cx + x);
    // A pixel is 0xRRGGBB here, with red on top, while a COLORREF has red in the lowest byte.
    return RgbColor(pixel >> 16, pixel >> 8, pixel);
}

int TScreenshot::Count(TColor color) const {
    const COLORREF rgb = ColorToRGB(color);
    // Blue and red change places to match the stored order: pure red, 0x0000FF as a COLORREF, is
    // looked for as 0xFF0000.
    return static_cast<int>(std::ranges::count(FPixels, RGB(GetBValue(rgb), GetGValue(rgb), GetRValue(rgb))));
}

TRect TScreenshot::BoundsOutside(TColor background) const {
    TRect bounds;
    for (int y = 0; y < FSize.cy; ++y) {
        for (int x = 0; x < FSize.cx; ++x) {
            // Each differing pixel adds a rectangle of 1 x 1, so right and bottom lie one past the
            // last of them. If none differs, the result is a default TRect.
            if (Pixel(x, y) != ColorToRGB(background))
                bounds = bounds.Union(TRect::FromBounds(x, y, 1, 1));
        }
    }
    return bounds;
}

void TScreenshot::Save(std::wstring_view name) const {
    constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    const std::wstring folder = BuildPath(L"screenshots");
    CreateDirectoryW(folder.c_str(), nullptr);

    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // Declared before the bitmap and so run after its destructor, as GDI+ objects must be gone
    // before the shutdown.
    const TScopeExit shutDown([token] { Gdiplus::GdiplusShutdown(token); });
    // The bitmap works on this buffer without copying it and wants it writable, so the copy has to
    // outlive the bitmap.
    std::vector<std::uint32_t> pixels = FPixels;
    Gdiplus::Bitmap bitmap(FSize.cx, FSize.cy, FSize.cx * 4, PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(pixels.data()));
    EXPECT_EQ(bitmap.Save((folder + L"\\" + std::wstring(name) + L".png").c_str(), &kPngEncoder, nullptr), Gdiplus::Ok);
}

TGuiHandles CountGuiHandles() {
    // Message-only windows are not among the top-level ones, so they need a count of their own.
    return {CountGdiObjects(), CountUserObjects(), CountWindowsIn(nullptr) + CountWindowsIn(HWND_MESSAGE)};
}

// GoogleTest finds these overloads by the namespace of the argument and uses them in failure
// messages.
void PrintTo(TPoint point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(TSize size, std::ostream* out) {
    *out << size.cx << " x " << size.cy;
}

void PrintTo(const TRect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

void PrintTo(const TGuiHandles& handles, std::ostream* out) {
    *out << handles.Gdi << " GDI objects, " << handles.User << " USER objects and " << handles.Windows << " windows";
}

} // namespace vexo
