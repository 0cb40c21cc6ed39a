#include "base/exception.h"

#include "base/encoding.h"

namespace vexo {

Exception::Exception(std::wstring_view message) : std::runtime_error(ToUtf8(message)) {}

std::wstring Exception::Message() const {
    return FromUtf8(what());
}

} // namespace vexo
