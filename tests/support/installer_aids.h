#pragma once

#include "base/win32.h"

#include <functional>
#include <memory>

namespace vexo {

class TForm_Notice;

// The notice that is up at the moment. It throws when there is none.
const TForm_Notice& ShownNotice();

// Deals with a modal window of that class, of this thread, as soon as it is there: the dialogs run loops of their own,
// which also take what is posted to the main thread. A dialog that waits for an empty queue to show itself is dealt
// with unseen. The watch goes on until the window comes or Dealt() is asked.
std::shared_ptr<bool> WhenShown(const wchar_t* windowClass, std::function<void(HWND)> action);
// Ends the watch, and tells whether the window came.
bool Dealt(const std::shared_ptr<bool>& watch);

} // namespace vexo
