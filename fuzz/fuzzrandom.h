#pragma once

#include <QtGlobal>

#include <iterator>
#include <random>

namespace hvfuzz {

// Choices of one mutation, drawn from the seed libFuzzer hands over so a run can be repeated.
class Random
{
public:
    explicit Random(unsigned seed) : m_engine(seed) {}

    // 0 to n - 1; 0 when n is not positive.
    int below(qsizetype n)
    {
        if (n <= 1)
            return 0;
        return int(std::uniform_int_distribution<qsizetype>(0, n - 1)(m_engine));
    }

    int between(int low, int high) { return low + below(qsizetype(high) - low + 1); }

    bool chance(int percent) { return below(100) < percent; }

    quint32 bits() { return quint32(m_engine()) ^ (quint32(m_engine()) << 16); }

    template<typename Values>
    const auto &pick(const Values &values)
    {
        return values[size_t(below(qsizetype(std::size(values))))];
    }

private:
    std::minstd_rand m_engine;
};

} // namespace hvfuzz
