#pragma once

#include <string>
#include <string_view>

namespace vexo {

// What AutoShowHint makes of the hint of a label, a button or a link, whose text may be cut to its room: nothing while
// all of the text shows, and then the control's own Hint or, without one, the whole text.
inline std::wstring CutTextHint(bool cut, std::wstring_view hint, std::wstring_view text) {
    return cut ? std::wstring(hint.empty() ? text : hint) : std::wstring();
}

} // namespace vexo
