#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace talvoran::backends {

struct NotificationChannel {
    enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class NotificationLockScreenVisibility { Private, Public, Secret = -1 };

    std::string Id, Name;
    NotificationImportance Importance = NotificationImportance::Default;
    std::string Description;
    bool CanShowBadge = true, EnableLights = true, EnableVibration = true;
    NotificationLockScreenVisibility LockScreen = NotificationLockScreenVisibility::Public;
};

struct Notification {
    enum class NotificationStyle { None = 0, BigTextStyle = 2 };

    std::string Title, Text;
    double TimeToShow = 0;  ///< seconds from its scheduling
    int Badge = 1;
    std::string ChannelId, SmallIcon, LargeIcon;
    std::optional<Color> IconColor;
    NotificationStyle Style = NotificationStyle::BigTextStyle;
    std::string ThreadIdentifier;
    bool ShowInForeground = false;
};

/// The machine's service for reminders.
class NotificationCenter {
public:
    /// The local one keeps the channels and what is pending in notifications.json, and delivers nothing.
    static NotificationCenter& Get();
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    /// Makes the changes so far last.
    virtual void Commit() = 0;
};

}  // namespace talvoran::backends
