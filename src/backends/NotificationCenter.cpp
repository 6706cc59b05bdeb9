/*
 * Records reminders and their channels as JSON. The constructor loads what an earlier run saved,
 * the other methods change only the copy in memory, and nothing reaches the file until Commit
 * writes both collections whole.
 */
#include "backends/NotificationCenter.h"

#include "backends/Local.h"
#include "engine/system/PerRun.h"
#include "engine/system/Time.h"

namespace talvoran::backends {

namespace {

class LocalNotificationCenter final : public NotificationCenter {
public:
    LocalNotificationCenter() {
        ReadJsonFile(File, [this](const Json& json) {
            // get_ref throws if the value is not an object, or not an array below, and
            // ReadJsonFile then treats the file as unreadable.
            channels = json.at("channels").get_ref<const Json::object_t&>();
            pending = json.at("pending").get_ref<const Json::array_t&>();
        });
    }

    void RegisterChannel(const NotificationChannel& channel) override {
        // Registering an id again replaces its entry. The enums are stored as their numbers, such
        // as 4 for High and -1 for Secret, so renumbering them would change the meaning of saved
        // files.
        channels[channel.Id] = {{"name", channel.Name},
                                {"description", channel.Description},
                                {"importance", channel.Importance},
                                {"badge", channel.CanShowBadge},
                                {"lights", channel.EnableLights},
                                {"vibration", channel.EnableVibration},
                                {"lockScreen", channel.LockScreen}};
    }

    void Schedule(const Notification& each) override {
        const Color color = each.IconColor.value_or(Color());
        pending.push_back({{"title", each.Title},
                           {"text", each.Text},
                           {"fireTime", static_cast<std::int64_t>(Time::Calendar() + each.TimeToShow)},
                           {"channel", each.ChannelId},
                           {"group", each.ThreadIdentifier},
                           {"badge", each.Badge},
                           {"style", each.Style},
                           {"smallIcon", each.SmallIcon},
                           {"largeIcon", each.LargeIcon},
                           {"color", {color.r, color.g, color.b, color.a}}});
    }

    void DeleteChannel(const std::string& id) override { channels.erase(id); }
    void CancelAll() override { pending.clear(); }

    void Commit() override {
        // When switched to fail, the changes stay in memory, and a later Commit can still write
        // them.
        if (!IsSwitchedToFail("notifications")) WriteJsonFile(File, {{"channels", channels}, {"pending", pending}});
    }

private:
    static constexpr const char* File = "notifications.json";

    // Starts as an empty object rather than null, which a Commit without channels would save and
    // the constructor would then refuse.
    Json channels = Json::object();
    Json pending = Json::array();
};

PerRun<LocalNotificationCenter> local;

}  // namespace

NotificationCenter& NotificationCenter::Get() { return *local; }

}  // namespace talvoran::backends
