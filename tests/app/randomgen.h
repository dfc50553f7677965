#pragma once

// The random-input run's generator and its random typing, shared by its parts.

#include <QString>

#include <cstdint>

// A small generator of our own: the sequence must be the same on every compiler and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t m_state;
};

inline QString randomText(Rng& rng) {
    static const char Alphabet[] = "0123456789012345678901234567890123456789..,,aex- +";
    if (rng.chance(3))
        return QString(20 + rng.below(30), QLatin1Char('9')); // far past any range
    QString text;
    const int length = 1 + rng.below(4);
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(Alphabet[rng.below(int(sizeof(Alphabet)) - 1)]);
    return text;
}
