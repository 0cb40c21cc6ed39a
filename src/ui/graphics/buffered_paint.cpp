#include "ui/graphics/buffered_paint.h"

#include "base/win32.h"

#include <dwmapi.h>
#include <uxtheme.h>

#include <optional>

namespace vexo {
namespace {

std::optional<bool> assumedComposed;

} // namespace

TBufferedPaintSession::TBufferedPaintSession() : FStarted(SUCCEEDED(BufferedPaintInit())) {}

TBufferedPaintSession::~TBufferedPaintSession() {
    if (FStarted)
        BufferedPaintUnInit();
}

bool IsDesktopComposed() {
    if (assumedComposed)
        return *assumedComposed;
    BOOL composed = FALSE;
    return SUCCEEDED(DwmIsCompositionEnabled(&composed)) && composed;
}

void AssumeDesktopComposed(bool composed) {
    assumedComposed = composed;
}

} // namespace vexo
