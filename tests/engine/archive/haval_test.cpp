#include "base/numbers.h"
#include "engine/archive/haval.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// The first two are published; the others, around the padding's edges, come from PHP's hash('haval256,5').
TEST(Haval, GivesTheKnownDigests) {
    const std::pair<std::string, std::wstring> cases[]{
        {"", L"be417bb4dd5cfb76c7126f4f8eeb1553a449039307b1a3cd451dbfdc0fbbe330"},
        {"The quick brown fox jumps over the lazy dog",
         L"b89c551cdfe2e06dbd4cea2be1bc7d557416c58ebb4d07cbc94e49f710c55be4"},
        {std::string(117, 'a'), L"5ccc1fcc4aca9ab3a014732dbafee7ed7c0cf1028b4bbaffe92a9d78e634ee02"},
        {std::string(118, 'a'), L"34e1b82fdea5bf0d5eec513d8bc463d2eeab36a2af5f5183cc98b564e51431b0"},
        {std::string(300, 'a'), L"c7828d002aee3cae163219add503dad80d173f7664bad06023b9454aee975a52"},
    };
    for (const auto& [message, digest] : cases)
        EXPECT_EQ(BytesToHex(Haval256(AsBytes(message))), digest) << message.size();
}

} // namespace
} // namespace vexo
