/*
 * Each ticker made here keeps a reference to the factory's schedule, which must therefore outlive
 * it. It starts disabled and without a handler, so it is silent until both are set.
 */
#include "media/timing/ticker_factory.h"

#include "media/timing/enhanced_timer.h"
#include "media/timing/simple_timer.h"
#include "media/timing/trusted_timer.h"

namespace media {

std::unique_ptr<TTicker> TTickerFactory::MakeSimpleTimer() {
    return std::make_unique<TSimpleTimer>(Schedule());
}

std::unique_ptr<TTicker> TTickerFactory::MakeEnhancedTimer() {
    return std::make_unique<TEnhancedTimer>(Schedule());
}

std::unique_ptr<TTicker> TTickerFactory::MakeTrustedTimer() {
    return std::make_unique<TTrustedEnhTimer>(Schedule(), TPacing::StandAlone);
}

}  // namespace media
