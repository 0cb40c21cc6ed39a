/*
 * Loads a fuzzer's cases and dictionary, then makes damaged copies of samples. The constructor
 * fills both lists, and Mutated applies Change to a copy one to four times. Every choice draws
 * from the one generator, so the order of calls shapes the damage as much as the seed does.
 */
#include "support/base_mutator.h"

#include "base/encoding.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vexo {
namespace {

// A dictionary has one word a line, in quotes, and "\xNN" for what is not printable.
TBytes WordOf(std::wstring_view line) {
    TBytes word;
    for (line = line.substr(1, line.size() - 2); !line.empty();) {
        const bool escaped = line.front() == L'\\';
        // An escape takes four characters and gives one byte: \x0A becomes 0x0A.
        word.push_back(escaped ? HexToBytes(line.substr(2, 2)).value().front() : static_cast<std::uint8_t>(line[0]));
        line.remove_prefix(escaped ? 4 : 1);
    }
    return word;
}

} // namespace

TMutator::TMutator(std::wstring_view fuzzer) : FRandom(GTEST_FLAG_GET(random_seed)) {
    const std::wstring name(fuzzer);
    for (const auto& file : std::filesystem::directory_iterator(SourcePath(L"tests/fuzz/cases/" + name)))
        FCases.push_back(LoadFile(file.path()));
    // A directory is listed in no set order, and an index has to mean the same case in every run.
    std::ranges::sort(FCases);
    const TBytes dictionary = LoadFile(SourcePath(L"tests/fuzz/dictionaries/" + name + L".dict"));
    for (const std::wstring& line : SplitLines(DecodeTextFile(dictionary)))
        FWords.push_back(WordOf(line));
}

TBytes TMutator::Mutated(TByteView sample) {
    TBytes bytes = ToBytes(sample);
    // Change needs at least one byte, as Below(0) would divide by zero.
    for (int changes = 1 + Below(4); changes > 0 && !bytes.empty(); --changes)
        Change(bytes);
    return bytes;
}

void TMutator::Change(TBytes& bytes) {
    constexpr std::uint8_t kEdges[] = {0, 1, 0x7F, 0x80, 0xFF, '0', '9', '-'};
    const auto place = bytes.begin() + Below(bytes.size());
    // At most 32 bytes, and none past the end: from place 7 of 10, up to 3.
    const auto end = place + std::min<std::ptrdiff_t>(1 + Below(32), bytes.end() - place);
    const auto insert = [&](const TBytes& piece) {
        bytes.insert(bytes.begin() + Below(bytes.size()), piece.begin(), piece.end());
    };
    switch (Below(8)) {
    case 0: bytes.erase(place, end); break;
    // The piece is a copy, since inserting may move the buffer under place and end.
    case 1: insert(TBytes(place, end)); break;
    case 2: insert(FWords[Below(FWords.size())]); break;
    case 3: *place = static_cast<std::uint8_t>(Below(256)); break;
    case 4:
    case 5: *place = kEdges[Below(std::size(kEdges))]; break;
    default: *place ^= 1 << Below(8);
    }
}

} // namespace vexo
