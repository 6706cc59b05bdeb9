#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Buttons for trying a mission out. The panel removes itself unless the game runs with `--developer`.
class CheatUI : public Component {
public:
    void HideCheat() { Owner().Root().Destroy(); }
    void GiveCoins();
    void RestoreLife();
    void TakeAllDamage();
    void FillWeapons();
    void GiveMoney();
    void ApplyDamageEnemies();
    void PassDestroingEnemies();
    void PassNormal();

    static void Describe(Type<CheatUI>& type);

private:
    void Created() override;
};

/// A debug button's action: wins the mission.
class FinishMissiondbg : public Component {
public:
    void OnBtnAct();

    static void Describe(Type<FinishMissiondbg>& type);
};

}  // namespace talvoran
