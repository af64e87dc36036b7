#include "media/timing/ticker_factory.h"

#include "media/timing/enhanced_timer.h"
#include "media/timing/simple_timer.h"
#include "media/timing/trusted_timer.h"

namespace media {

std::unique_ptr<TTicker> TTickerFactory::MakeSimpleTimer() {
    return std::make_unique<TSimpleTimer>(WindowTimers());
}

std::unique_ptr<TTicker> TSystemTickers::MakeEnhancedTimer() {
    return std::make_unique<TEnhancedTimer>(MainThread_);
}

std::unique_ptr<TTicker> TSystemTickers::MakeTrustedTimer() {
    return std::make_unique<TTrustedEnhTimer>(MainThread_, TPacing::StandAlone);
}

}  // namespace media
