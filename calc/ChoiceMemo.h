#pragma once
// The answer of a catalogue lookup remembered by the choices that asked for it: a pass
// asks the same few combinations thousands of times (every window of a house, mostly
// alike), and a remembered answer costs one compare instead of several indexed lookups.
// The catalogues are compiled-in tables that never change, so a remembered answer is
// always the one a fresh lookup gives; a slot simply keeps the last key that landed on it.

#include <array>
#include <cstdint>

template <class Value, int Bits = 8> class ChoiceMemo {
public:
    // Up to eight choice bytes as one key (no byte beyond the seventh may be 0xFF in all
    // of them: a key of all ones marks an empty slot).
    template <class... Bytes> static constexpr std::uint64_t Key(Bytes... ayBytes) {
        static_assert(sizeof...(Bytes) >= 1 && sizeof...(Bytes) <= 7, "one to seven bytes");
        std::uint64_t key = 0;
        ((key = (key << 8) | static_cast<std::uint8_t>(ayBytes)), ...);
        return key;
    }

    // The value remembered under the key, or nullptr when its slot holds another key.
    const Value* pFind(std::uint64_t aKey) const {
        const Slot& slot = mSlots[iSlot(aKey)];
        return slot.key == aKey ? &slot.value : nullptr;
    }
    // Remembers the value under the key (in place of what its slot held) and returns it.
    const Value& rPut(std::uint64_t aKey, const Value& aValue) {
        Slot& slot = mSlots[iSlot(aKey)];
        slot.key = aKey;
        slot.value = aValue;
        return slot.value;
    }

private:
    static std::size_t iSlot(std::uint64_t aKey) {
        return static_cast<std::size_t>((aKey * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
    }
    struct Slot {
        std::uint64_t key = ~std::uint64_t{0};
        Value value{};
    };
    std::array<Slot, std::size_t{1} << Bits> mSlots{};
};
