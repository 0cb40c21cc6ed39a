#pragma once

#include "base/bytes.h"

#include <random>
#include <string_view>
#include <vector>

namespace vexo {

// Damages samples for the code that the fuzzers cannot reach, as it needs Windows. Every run on either build gets the
// same damage, unless --gtest_random_seed asks for other.
class TMutator {
public:
    // Takes the cases and the dictionary of that fuzzer in tests/fuzz.
    explicit TMutator(std::wstring_view fuzzer);

    int Below(std::size_t limit) { return static_cast<int>(FRandom() % limit); }

    // One of the cases, mutated.
    TBytes Next() { return Mutated(FCases[Below(FCases.size())]); }
    // With a few changes, most of which keep the length.
    TBytes Mutated(TByteView sample);

private:
    void Change(TBytes& bytes);

    std::mt19937 FRandom;
    std::vector<TBytes> FCases;
    std::vector<TBytes> FWords;
};

} // namespace vexo
