#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Buttons for trying a mission out, one of the developer's tools. They show only while a mission runs.
class CheatUI : public Component {
public:
    Ref<Object> buttons;

    /// The panel's root carries it.
    void HideCheat() { Owner().Destroy(); }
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
    void Frame() override;
};

/// A debug button's action: wins the mission.
class FinishMissiondbg : public Component {
public:
    void OnBtnAct();

    static void Describe(Type<FinishMissiondbg>& type);
};

}  // namespace talvoran
