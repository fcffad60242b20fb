#pragma once
// Four values, one a wheel, read from the boxes of a four-wheel group.

#include <utility>

#include "calc/inputtexts.h"

namespace veltrace {

struct Corners {
    double LF = 0, RF = 0, LR = 0, RR = 0;

    double& operator[](Wheel w) { return const_cast<double&>(std::as_const(*this)[w]); }
    const double& operator[](Wheel w) const {
        switch (w) {
        case Wheel::LF: return LF;
        case Wheel::RF: return RF;
        case Wheel::LR: return LR;
        case Wheel::RR: break;
        }
        return RR;
    }
};

// `box` names the box of a wheel: scaleWeight, tireCenter, unsprungWeight, springRate.
inline Corners readCorners(const InputTexts& in, Input::Id (*box)(Wheel)) {
    Corners c;
    for (Wheel w : kWheels) c[w] = in.value(box(w));
    return c;
}

}  // namespace veltrace
