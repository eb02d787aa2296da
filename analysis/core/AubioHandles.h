#pragma once

#include <memory>

#include <aubio/aubio.h>

namespace echoloop::analysis {

// aubio's objects owned the C++ way: each freed by its own delete function.
struct AubioDeleter {
    void operator()(fvec_t* v) const { del_fvec(v); }
    void operator()(cvec_t* v) const { del_cvec(v); }
    void operator()(aubio_fft_t* v) const { del_aubio_fft(v); }
    void operator()(aubio_filterbank_t* v) const { del_aubio_filterbank(v); }
    void operator()(aubio_dct_t* v) const { del_aubio_dct(v); }
    void operator()(aubio_pitch_t* v) const { del_aubio_pitch(v); }
};

template <typename T> using AubioPtr = std::unique_ptr<T, AubioDeleter>;

/// Throws std::runtime_error naming what when aubio could not make an object (a size or rate it
/// does not take).
template <typename T> AubioPtr<T> RequireAubio(T* made, const char* what);

} // namespace echoloop::analysis
