/*
 * Plans the notifications a player gets while away, and hands them to the notification center. A
 * behaviour watches the application: leaving or quitting schedules everything, coming back
 * schedules just what may show in front. Both paths cancel what is pending, collect the providers'
 * notifications anew, fill their gaps from the settings and end with a commit. Reminders are added
 * on the leaving path alone, from texts and delays that remote configuration may replace.
 */
#include "game/services/LocalNotifications.h"

#include <algorithm>

#include "engine/scene/Phase.h"
#include "engine/scene/Type.h"
#include "game/core/Collections.h"
#include "game/core/ListParser.h"
#include "game/services/remote/RemoteConfigClient.h"

namespace talvoran::Corvane::LocalNotifications {

namespace {

using backends::NotificationCenter;

// Schedule() puts this channel's id on a notification that names none, so the constructor has to
// register it.
const NotificationChannel DEFAULT_CHANNEL{.Id = LocalNotificationsManager::DEFAULT_CHANNEL_ID,
                                          .Name = "Default Channel",
                                          .Description = "Default notifications"};

/// Tells the scheduler when the player leaves and comes back.
class LocalNotificationsBehaviour : public Core::AMonoSingleton<LocalNotificationsBehaviour> {
    // Quitting counts as leaving, so reminders are scheduled even when no pause came first. If one
    // did, the second call cancels the first batch and builds it again.
    void Quitting() override { PauseChanged(true); }
    void PauseChanged(bool paused) override {
        LocalNotificationsManager& manager = LocalNotificationsManager::Instance();
        paused ? manager.ScheduleAllNotifications() : manager.ScheduleForegroundNotifications();
    }
};

void Initialize() {
    // With the switch off, neither the behaviour nor the manager is created from here.
    if (!LocalNotificationsSettings::Load().InitializeOnLoad) return;
    LocalNotificationsBehaviour::Instance();
    LocalNotificationsManager::Instance();
}
const PhaseHook initializing(Phase::AfterFirstScene, Initialize);

// Turns text such as "12h, 1d" into seconds, here 43200 and 86400, in the order of the list. The
// built-in fallback goes through it as well as the remote value.
List<double> ParseDelays(std::string_view list) {
    List<double> delays;
    for (const std::string& text : Core::ListParser::ParseStringList(list))
        delays.push_back(Core::SerializableTimeSpan::Parse(text));
    return delays;
}

}  // namespace

// The fields belong to the base struct but are described through Channel, the type that the
// settings list holds.
void LocalNotificationsSettings::Channel::Describe(Type<Channel>& type) {
    type.Field<&Channel::Id>()
        .Field<&Channel::Name>()
        .Field<&Channel::Importance>()
        .Field<&Channel::Description>()
        .Field<&Channel::CanShowBadge>()
        .Field<&Channel::EnableLights>()
        .Field<&Channel::EnableVibration>()
        .Field<&Channel::LockScreen>();
}

void LocalNotificationsSettings::Describe(Type<LocalNotificationsSettings>& type) {
    using Self = LocalNotificationsSettings;
    type.Field<&Self::InitializeOnLoad>()
        .Field<&Self::GenericNotificationTitle>()
        .Field<&Self::GenericNotifications>()
        .Field<&Self::GenericNotificationTimes>()
        .Field<&Self::NoGenericNotificationWindow>()
        .Field<&Self::DefaultSmallIconIdentifier>()
        .Field<&Self::DefaultLargeIconIdentifier>()
        .Field<&Self::DefaultIconColor>()
        .Field<&Self::NotificationChannels>()
        .Field<&Self::DeprecatedNotificationChannels>();
}
TALVORAN_COMPONENT(LocalNotificationsSettings);

// Without the resource, callers get a reference to one shared default object, so they need no null
// check.
const LocalNotificationsSettings& LocalNotificationsSettings::Load() {
    static PerRun<LocalNotificationsSettings> defaults;
    const Ref<Object> resource = LoadResource("LocalNotificationsSettings");
    return resource ? *resource->Get<LocalNotificationsSettings>() : *defaults;
}

// Deletion comes first, so an id that is both deprecated and in use ends up registered. No
// provider can have been added yet, so the last call just clears what an earlier run left pending.
LocalNotificationsManager::LocalNotificationsManager() {
    for (const std::string& id : _settings.DeprecatedNotificationChannels) DeleteNotificationChannel(id);
    RegisterNotificationChannel(DEFAULT_CHANNEL);
    for (const NotificationChannel& channel : _settings.NotificationChannels) RegisterNotificationChannel(channel);
    ScheduleForegroundNotifications();
}

void LocalNotificationsManager::ClearAllNotifications() { NotificationCenter::Get().CancelAll(); }
void LocalNotificationsManager::RegisterNotificationChannel(const NotificationChannel& channel) {
    NotificationCenter::Get().RegisterChannel(channel);
}
void LocalNotificationsManager::DeleteNotificationChannel(const std::string& channelId) {
    NotificationCenter::Get().DeleteChannel(channelId);
}

// Works on its own copy, so the caller's notification keeps its gaps. Values that a provider did
// set are left as they are.
void LocalNotificationsManager::Schedule(Notification notification) const {
    if (notification.Title.empty()) notification.Title = _settings.GenericNotificationTitle;
    if (notification.SmallIcon.empty()) notification.SmallIcon = _settings.DefaultSmallIconIdentifier;
    if (notification.LargeIcon.empty()) notification.LargeIcon = _settings.DefaultLargeIconIdentifier;
    if (notification.ChannelId.empty()) notification.ChannelId = DEFAULT_CHANNEL_ID;
    if (!notification.IconColor) notification.IconColor = _settings.DefaultIconColor;
    NotificationCenter::Get().Schedule(notification);
}

// Providers are asked again on each call, in the order they were added. Duplicates are kept.
List<Notification> LocalNotificationsManager::ProvidedNotifications() const {
    List<Notification> all;
    for (const auto& provider : _notificationProviders)
        for (const Notification& each : provider->GetNotifications()) all.push_back(each);
    return all;
}

// Three sources are tried in turn: remote configuration, the settings, then the built-in list. An
// empty list counts as absent, so reminders can't be turned off by emptying the delays.
List<double> LocalNotificationsManager::ReminderDelays() const {
    List<double> delays =
        RemoteConfig::RemoteConfigManager::Instance().GetObject("notifications_generic_times", ParseDelays, {});
    if (delays.empty())
        for (const Core::SerializableTimeSpan& delay : _settings.GenericNotificationTimes)
            delays.push_back(delay.TimeSpan());
    return delays.empty() ? ParseDelays("12h, 1d, 3d, 7d, 11d, 14d, 21d, 28d") : delays;
}

// The pending reminders go with the cancel and are not rebuilt here, which keeps them from showing
// during play.
void LocalNotificationsManager::ScheduleForegroundNotifications() {
    ClearAllNotifications();
    for (const Notification& each : ProvidedNotifications())
        if (each.ShowInForeground) Schedule(each);
    NotificationCenter::Get().Commit();
}

// Cancelling first makes the call repeatable: a pause followed by a quit leaves one set of
// notifications, not two. The providers' own come before the reminders because the reminders must
// keep clear of them.
void LocalNotificationsManager::ScheduleAllNotifications() {
    ClearAllNotifications();
    const List<Notification> provided = ProvidedNotifications();
    for (const Notification& each : provided) Schedule(each);

    List<std::string> texts = RemoteConfig::RemoteConfigManager::Instance()
                                  .TryGetStringList("notifications_generic_texts")
                                  .value_or(List<std::string>());
    if (texts.empty()) texts = _settings.GenericNotifications;
    const List<double> delays = ReminderDelays();
    // Each reminder needs both a text and a delay. Five texts and eight delays give five
    // reminders, at the first five delays; no texts give none.
    const int count = std::min(texts.Count(), delays.Count());
    // The texts are shuffled while the delays keep their order, so a given delay need not bring
    // the same text each time.
    texts = Core::ListExtensions::Shuffled(texts, 0, count);
    for (int i = 0; i < count; ++i) {
        // The limit is inclusive. With the default window of 2h, a provider's notification at 11h
        // drops the reminder at 12h, and one at 10h does too. The dropped reminder's text is
        // skipped with it rather than moved to the next delay.
        const auto isNear = [&](const Notification& each) {
            return std::abs(each.TimeToShow - delays[i]) <= _settings.NoGenericNotificationWindow.TimeSpan();
        };
        // Title, icons and channel stay empty here for Schedule() to fill in.
        if (std::ranges::none_of(provided, isNear))
            Schedule({.Text = texts[i], .TimeToShow = delays[i], .ThreadIdentifier = "genericNotifications"});
    }
    NotificationCenter::Get().Commit();
}

}  // namespace talvoran::Corvane::LocalNotifications
