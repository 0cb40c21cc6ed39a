#pragma once

#include <string>

namespace vexo {

bool IsLink(const std::wstring& path);
// A link to a folder. Wine makes no junctions, but shows the host's links as such.
void MakeLink(const std::wstring& link, const std::wstring& target);

} // namespace vexo
