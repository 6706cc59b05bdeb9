#pragma once

namespace talvoran {

/// The remote values that the settings take their defaults from. The remote services implement it (see `Seam`).
class RemoteDefaults {
public:
    virtual bool GetManualTakeOffLandingDefaultValue() = 0;

protected:
    ~RemoteDefaults() = default;
};

}  // namespace talvoran
