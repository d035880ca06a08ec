// pi.h -- the one value of pi for the generator's circles, arcs, turns and waves.
#pragma once

namespace qvart {

constexpr double kPi = 3.14159265358979323846;

}  // namespace qvart
