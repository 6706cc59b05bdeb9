/*
 * Declares the settings, the interface through which other code supplies notifications, and the
 * manager that schedules both these and the reminders. The manager reads the settings through a
 * reference taken at construction and asks its providers whenever the player leaves or returns.
 */
#pragma once

#include <memory>
#include <string>

#include "backends/NotificationCenter.h"
#include "game/core/SerializableTimeSpan.h"
#include "game/core/Singleton.h"

namespace talvoran::Corvane::LocalNotifications {

using backends::Notification;
using backends::NotificationChannel;

/// The resource "LocalNotificationsSettings".
class LocalNotificationsSettings : public Component {
public:
    // Adds a description to the plain channel struct, so that channels can be listed in the
    // settings.
    struct Channel : NotificationChannel {
        static void Describe(Type<Channel>& type);
    };

    bool InitializeOnLoad = true;
    std::string GenericNotificationTitle;
    // Used when remote configuration gives no texts. If this is empty too, no reminders are
    // scheduled.
    List<std::string> GenericNotifications;
    // Used when remote configuration gives no delays. If this is empty too, a built-in list
    // applies.
    List<Core::SerializableTimeSpan> GenericNotificationTimes;
    Core::SerializableTimeSpan NoGenericNotificationWindow{"2h"};  ///< no reminder lies this near a provider's own
    std::string DefaultSmallIconIdentifier, DefaultLargeIconIdentifier;
    Color DefaultIconColor;
    List<Channel> NotificationChannels;
    // Ids deleted when the manager is constructed, before it registers its channels.
    List<std::string> DeprecatedNotificationChannels{"default_channel_id"};

    /// The defaults when there is no such resource.
    static const LocalNotificationsSettings& Load();

    static void Describe(Type<LocalNotificationsSettings>& type);
};

class ILocalNotificationProvider {
public:
    virtual ~ILocalNotificationProvider() = default;
    // Called for every scheduling pass, so the answer should reflect the present state. TimeToShow
    // is compared with the reminder delays and must count in seconds from now, as they do.
    virtual List<Notification> GetNotifications() const = 0;
};

/// Schedules reminders for a player who has left. While the game is in front, none of them is pending.
class LocalNotificationsManager : public Core::ASingleton<LocalNotificationsManager> {
public:
    static constexpr const char* DEFAULT_CHANNEL_ID = "default_channel";

    // The manager owns its providers. One that is added takes effect at the next pause or return.
    std::vector<std::unique_ptr<ILocalNotificationProvider>> _notificationProviders;

    LocalNotificationsManager();

    void ScheduleAllNotifications();
    void ScheduleForegroundNotifications();
    static void ClearAllNotifications();
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    static void DeleteNotificationChannel(const std::string& channelId);

private:
    void Schedule(Notification notification) const;
    List<Notification> ProvidedNotifications() const;
    List<double> ReminderDelays() const;

    // Initialized before the constructor's body, which already reads it.
    const LocalNotificationsSettings& _settings = LocalNotificationsSettings::Load();
};

}  // namespace talvoran::Corvane::LocalNotifications
