#pragma once

// What takes the place of eighteen drawing routines of Windows in the program's imports. On the canvas of a PNG picture
// with alpha, what they draw ends up opaque, or as opaque as its colour's high byte says, and all other pixels keep
// their alpha. On any other DC they are Windows' own.

#include "base/win32.h"

#include <commctrl.h>

namespace vexo {

// replace_areas.cpp. A brush of clNone fills nothing, on any DC.
int WINAPI Rd_FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int WINAPI Rd_FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL WINAPI Rd_DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
BOOL WINAPI Rd_DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
COLORREF WINAPI Rd_SetPixel(HDC dc, int x, int y, COLORREF color);

// replace_pictures.cpp
BOOL WINAPI Rd_BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                      DWORD operation);
BOOL WINAPI Rd_StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                          int sourceWidth, int sourceHeight, DWORD operation);
BOOL WINAPI Rd_DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH brush, UINT flags);
BOOL WINAPI Rd_ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height,
                                COLORREF background, COLORREF foreground, UINT style);

// replace_shapes.cpp. A shape with a brush of clNone and no pen clears its area.
BOOL WINAPI Rd_Rectangle(HDC dc, int x1, int y1, int x2, int y2);
BOOL WINAPI Rd_Ellipse(HDC dc, int x1, int y1, int x2, int y2);
BOOL WINAPI Rd_RoundRect(HDC dc, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
BOOL WINAPI Rd_LineTo(HDC dc, int x, int y);
BOOL WINAPI Rd_Polyline(HDC dc, const POINT* points, int count);

// replace_text.cpp
BOOL WINAPI Rd_TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
BOOL WINAPI Rd_ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                           const INT* advances);
int WINAPI Rd_DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
int WINAPI Rd_DrawTextExW(HDC dc, LPWSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS parameters);

} // namespace vexo
