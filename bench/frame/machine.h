#pragma once

#include "bench/frame/group.h"

namespace bench {

// The processor time that it takes one thread to wake another that waits, in microseconds: what
// the processor figures of a whole program move with from one machine, or one day, to the next.
// On one virtual machine it came to 2 within one core and to over 20 across two.
double MicrosecondsPerWakeUp(const TResults&);

// That, as a figure to read the others by.
TFigure WakeUpPrice();

}  // namespace bench
