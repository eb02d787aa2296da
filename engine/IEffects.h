#pragma once

namespace echoloop::engine {

// Edits that change the content of an instance. GUI thread.
class IEffects {
public:
    virtual ~IEffects() = default;
    /// Stretches the whole content in time to percent/100 of its speed, pitch kept (speech tuned).
    /// 100 leaves it unchanged.
    virtual void SetTempo(float percent) = 0;
    /// Inserts ms milliseconds of silence at the cursor.
    virtual void InsertSilence(int ms) = 0;
};

} // namespace echoloop::engine
