/*
 * Awake creates the platform service for the kept instance, and Start uses it to clear old
 * reminders, register the channels and schedule one notification per entry of notificationList.
 * The list must therefore be filled before Start runs. Without a service the steps that need one
 * do nothing.
 */
#include "shell/services/notification_manager.h"
#include "shell/services/first_instance.h"

#include "engine/application.h"
#include "engine/log.h"
#include "platform/clock.h"

namespace Commons {

using engine::Cat;
using engine::Log;

std::vector<NotificationInfo> NotificationManager::AppReminders() {
    return {
        {"cardroom_reminders", "The table is waiting",
         "Your bots have shuffled the deck. One quick hand?", 1, ""},
        {"cardroom_reminders", "Seventeen games, one table",
         "Twenty-Nine, Rummy, Teen Patti and more are ready when you are.", 3, ""},
    };
}

void NotificationManager::Awake() {
    if (!KeepFirstInstance(instance, this)) return;
    _service = std::make_unique<platform::NotificationService>(engine::Application::dataPath());
}

void NotificationManager::Start() {
    // The handle check also stops a copy that was given a service through UseService from
    // cancelling the kept instance's reminders.
    if (!_service || instance.get() != this) return;
    SetupNotificationChannel();
    SetupNotification();
}

void NotificationManager::SetupNotificationChannel() {
    if (!_service) return;
    // Cancelling has to come before SetupNotification, or it would wipe the reminders just
    // scheduled.
    _service->CancelAllScheduled();
    _service->CancelAllDisplayed();
    for (const NotificationInfo& info : notificationList) {
        _service->RegisterChannel(
            {info.NotificationChannelId, "Default Channel", "Generic notifications", 3});
    }
}

void NotificationManager::SetupNotification() {
    for (const NotificationInfo& info : notificationList) {
        SendNotification(info.NotificationTittle, info.NotificationText,
                         info.NotificationSendingTime, info.NotificationChannelId);
    }
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           int time, const std::string& channelId) {
    Log::Info(Cat("__SendNotification: time = ", time));
    if (!_service) return;
    // The time is in days, so 3 means three local days after the service's own clock, which a test
    // can replace.
    _service->Schedule(title, text, channelId, platform::AddLocalDays(_service->Now(), time));
}

}  // namespace Commons
