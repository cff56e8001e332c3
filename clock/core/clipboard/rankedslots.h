#pragma once

#include <algorithm>
#include <array>
#include <utility>

namespace hv {

// The slots of one clipboard history. Rank 0 marks a free slot; 1 is the newest. The used
// slots are always slots 0 to n - 1 and their ranks a permutation of 1 to n.
template <typename Entry>
class RankedSlots
{
public:
    static constexpr int capacity = 100;

    struct Slot
    {
        int rank = 0;
        Entry entry{};

        bool operator==(const Slot &) const = default;
    };

    int used() const
    {
        return int(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot &s) { return s.rank != 0; }));
    }
    const Slot &slot(int index) const { return m_slots[std::size_t(index)]; }
    Entry &entryAt(int index) { return m_slots[std::size_t(index)].entry; }

    // The slot holding `rank`, or -1.
    int slotOfRank(int rank) const
    {
        if (rank < 1)
            return -1;
        for (int i = 0; i < capacity; ++i) {
            if (m_slots[std::size_t(i)].rank == rank)
                return i;
        }
        return -1;
    }
    const Entry *byRank(int rank) const
    {
        const int index = slotOfRank(rank);
        return index < 0 ? nullptr : &m_slots[std::size_t(index)].entry;
    }

    // Makes `entry` the newest within the first `count` slots: a free slot takes it, or else the
    // oldest is overwritten. Returns its slot.
    int insert(Entry entry, int count)
    {
        count = std::clamp(count, 1, capacity);
        if (used() > count)
            compact(count); // ranks above the count would otherwise survive beside the new one
        int taken = -1;
        for (int i = 0; i < count; ++i) {
            Slot &s = m_slots[std::size_t(i)];
            if (s.rank == 0) {
                if (taken < 0)
                    taken = i;
                break;
            }
            if (s.rank < count)
                ++s.rank;
            else if (s.rank == count)
                taken = i; // the loop goes on: the newer entries still move down by one
        }
        if (taken < 0)
            return -1; // cannot happen while the ranks are a permutation
        m_slots[std::size_t(taken)] = Slot{1, std::move(entry)};
        return taken;
    }

    // Rank r becomes the newest; the entries newer than it move down by one.
    void promote(int rank)
    {
        if (slotOfRank(rank) < 0)
            return;
        for (Slot &s : m_slots) {
            if (s.rank == rank)
                s.rank = 1;
            else if (s.rank != 0 && s.rank < rank)
                ++s.rank;
        }
    }

    // Keeps, in slot order and at the front, the entries of rank `count` or newer; frees the rest.
    void compact(int count)
    {
        count = std::clamp(count, 1, capacity);
        int to = 0;
        for (int from = 0; from < capacity; ++from) {
            Slot &s = m_slots[std::size_t(from)];
            if (s.rank == 0 || s.rank > count)
                continue;
            if (to != from)
                m_slots[std::size_t(to)] = std::move(s);
            ++to;
        }
        std::fill(m_slots.begin() + to, m_slots.end(), Slot{});
    }

    // Frees the oldest entry; the slots after it move up so that no gap is left.
    void dropOldest()
    {
        const int index = slotOfRank(used());
        if (index < 0)
            return;
        std::move(m_slots.begin() + index + 1, m_slots.end(), m_slots.begin() + index);
        m_slots.back() = Slot{};
    }

    // The entries in the given order become ranks 1 to n in slots 0 to n - 1.
    template <typename Range>
    void assign(Range &&entries)
    {
        clear();
        int i = 0;
        for (auto &&entry : entries) {
            if (i == capacity)
                break;
            m_slots[std::size_t(i)] = Slot{i + 1, std::forward<decltype(entry)>(entry)};
            ++i;
        }
    }

    void clear() { m_slots.fill(Slot{}); }

    bool operator==(const RankedSlots &) const = default;

private:
    std::array<Slot, capacity> m_slots{};
};

} // namespace hv
