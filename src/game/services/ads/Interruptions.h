#pragma once

namespace talvoran::AD {

/// The review prompt, the house ads and the interstitials each stop the player to ask for something. They come one at
/// a time: once one has gone, the next waits until the player has played on, by a touch, a click or the back key in a
/// later scene than the one where the last went, and until the interstitials' cool-down has passed since it went.
/// What the player opens himself, such as a promotion from the options, is no interruption.
class Interruptions {
public:
    static bool MayBegin();
    static void Begin();
    /// Does nothing unless one has begun.
    static void End();
};

}  // namespace talvoran::AD
