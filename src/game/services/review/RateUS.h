#pragma once

#include "game/menus/kit/BackButton.h"

namespace talvoran {

/// Asks for a review after a won mission. Its object starts inactive.
class RateUS : public ABackButtonHandler {
public:
    /// Opens the panel if it is due.
    void OnAfterMissionStats();
    void Rate();
    void Remind();
    void Close();
    void HandleBackButton() override { Close(); }
    /// Whether the player rated through the panel of an earlier version.
    static bool IsRatedLegacy();

    static void Describe(Type<RateUS>& type);

private:
    Routine Review();
};

}  // namespace talvoran
