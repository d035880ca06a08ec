// rng.h -- the generator's only source of chance: a fixed-seed linear congruential generator.
#pragma once

#include <cstdint>

namespace qvart {

class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    // Uniform in [0, 1).
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hi) { return lo + static_cast<int>(Unit() * (hi - lo + 1)); }  // lo..hi

private:
    uint32_t state_;
};

}  // namespace qvart
