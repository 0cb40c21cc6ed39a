#pragma once

#include <cstdint>
#include <initializer_list>

namespace vexo {

// A set of the members of an enumeration whose values run from 0 to at most 31.
template <class E>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> members) {
        for (const E member : members)
            Include(member);
    }
    static constexpr TEnumSet FromBits(std::uint32_t bits) {
        TEnumSet set;
        set.FBits = bits;
        return set;
    }

    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool Contains(E member) const { return (FBits & Bit(member)) != 0; }
    constexpr bool ContainsAny(TEnumSet members) const { return (FBits & members.FBits) != 0; }

    constexpr void Include(E member) { FBits |= Bit(member); }
    constexpr void Exclude(E member) { FBits &= ~Bit(member); }
    constexpr void Set(E member, bool included) { included ? Include(member) : Exclude(member); }

    friend constexpr TEnumSet operator|(TEnumSet a, TEnumSet b) { return FromBits(a.FBits | b.FBits); }
    friend constexpr TEnumSet operator&(TEnumSet a, TEnumSet b) { return FromBits(a.FBits & b.FBits); }
    friend constexpr TEnumSet operator-(TEnumSet a, TEnumSet b) { return FromBits(a.FBits & ~b.FBits); }
    friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

private:
    static constexpr std::uint32_t Bit(E member) { return std::uint32_t{1} << static_cast<unsigned>(member); }

    std::uint32_t FBits = 0;
};

// Keeps a member in a set for a scope, and takes it out again unless it was there before.
template <class E>
class [[nodiscard]] TScopedMember {
public:
    TScopedMember(TEnumSet<E>& set, E member) : FSet(set), FMember(member), FWasThere(set.Contains(member)) {
        set.Include(member);
    }
    ~TScopedMember() { FSet.Set(FMember, FWasThere); }
    TScopedMember(const TScopedMember&) = delete;
    TScopedMember& operator=(const TScopedMember&) = delete;

private:
    TEnumSet<E>& FSet;
    E FMember;
    bool FWasThere;
};

} // namespace vexo
