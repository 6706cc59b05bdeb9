#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class ProfileButton;

/// The three slots, always in view: a tap selects a profile or makes one, and each profile can be deleted.
class ProfilePanel : public Component {
public:
    List<Ref<ProfileButton>> buttons;  ///< by slot

    void Show();
    void Hide() { Owner().SetActive(false); }
    void ChooseProfileAction(int indx);
    /// Asks first.
    void DeleteAction(int index);

    static void Describe(Type<ProfilePanel>& type);

private:
    void Enabled() override { stale = true; }
    void Frame() override;
    void Refresh();

    bool stale = true;  ///< the profiles may have changed since the buttons were set
};

/// Offers the profiles that were found in the cloud: to recover them, or to delete all profiles.
class ProfileRecovery : public Component {
public:
    List<Ref<ProfileButton>> buttons;

    /// Shows the panel, with one more profile.
    void SetProfileView(int id, const std::string& descrition);
    void RecoveryFromCloud() { Answer(true); }
    void DeleteAllCloud();
    bool WaitingForChoose() const { return waitingForChoose; }
    bool RecoverFromCloud() const { return recoverFromCloud; }

    static void Describe(Type<ProfileRecovery>& type);

private:
    void Answer(bool recover);

    int currentIndex = 0;
    bool waitingForChoose = false, recoverFromCloud = false;
};

}  // namespace talvoran
