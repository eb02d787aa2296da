/*
 * Wraps a freshly made aubio object in its owning pointer, or throws when creation returned null,
 * so callers need no null checks.
 */
#include "analysis/core/AubioHandles.h"

#include <stdexcept>
#include <string>

namespace echoloop::analysis {

template <typename T> AubioPtr<T> RequireAubio(T* made, const char* what) {
    if (made == nullptr) {
        throw std::runtime_error(std::string("the audio analysis could not set up its ") + what);
    }
    return AubioPtr<T>(made);
}

// The template body is visible only here, so each type used elsewhere needs an instantiation in
// this list as well as an overload in AubioDeleter.
template AubioPtr<fvec_t> RequireAubio(fvec_t*, const char*);
template AubioPtr<cvec_t> RequireAubio(cvec_t*, const char*);
template AubioPtr<aubio_fft_t> RequireAubio(aubio_fft_t*, const char*);
template AubioPtr<aubio_filterbank_t> RequireAubio(aubio_filterbank_t*, const char*);
template AubioPtr<aubio_dct_t> RequireAubio(aubio_dct_t*, const char*);
template AubioPtr<aubio_pitch_t> RequireAubio(aubio_pitch_t*, const char*);

} // namespace echoloop::analysis
