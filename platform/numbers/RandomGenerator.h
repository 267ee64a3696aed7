#pragma once

#include <cstdint>

// Uniform random numbers in [0, 1). Re-seeding mixes the seed into the current state instead
// of replacing it, so re-seeding from a clock that has not moved still gives new numbers.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t state = 0x243F6A8885A308D3ULL) : state_(state) {}

    void reseed(double seed);
    double next();

private:
    std::uint64_t state_;
};
