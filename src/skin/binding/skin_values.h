#pragma once

// The lines of a skin, "path=value" with the values of form text, between any object and its property table.

#include "base/text.h"
#include "imaging/containers/string_lists.h"

#include <string_view>

namespace vexo {

class TPersistent;

// The object's stored values, but for its place, its size, its texts and its skin. `root` is its control, if any.
TTexts ListSkinValues(TPersistent& object, const TPersistent* root);

// Sets lines on one object.
struct TSkinReader {
    TPersistent& Object;
    const TPersistent* Root;
    const TStringValueList& IgnoreValues;
    bool ForceUseSkinPic;

    // A line whose path leads nowhere changes nothing; a value that does not fit throws EReadError.
    void ApplyLine(std::wstring_view line) const;
};

enum class TPicturesToClear { All, FromSkin };

// In the object and in all its parts.
void ClearPictures(TPersistent& object, TPicturesToClear which);

} // namespace vexo
