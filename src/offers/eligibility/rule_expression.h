#pragma once

#include "base/exception.h"

#include <string_view>

namespace vexo {

class ERuleError : public Exception {
public:
    using Exception::Exception;
};

// Evaluates an expression such as ('pro' | 'lite') & not 'trial', in which a literal is true when the value contains
// it. Case does not count, and "&" and "|" go strictly from left to right. Throws ERuleError for a malformed one.
bool MatchRuleExpression(std::wstring_view value, std::wstring_view expression);

} // namespace vexo
