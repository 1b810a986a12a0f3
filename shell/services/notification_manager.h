// The persistent reminder scheduler. At every app start it cancels every pending and shown
// reminder and schedules each configured one again, a fixed number of days from now, so a
// reminder only fires after that many days without the app being started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "platform/notification_service.h"

namespace Commons {

// One reminder as authored with the app.
struct NotificationInfo {
    std::string NotificationChannelId;
    std::string NotificationTittle;
    std::string NotificationText;
    int NotificationSendingTime = 0;  // days from the app's start
    std::string NotificationIcon;     // reminders carry the app's own icon
};

class NotificationManager : public engine::Component {
public:
    static inline engine::Handle<NotificationManager> instance;

    std::vector<NotificationInfo> notificationList;

    // The app's own reminders, for the scene that carries the manager.
    static std::vector<NotificationInfo> AppReminders();

    void Awake() override;
    void Start() override;

    void SetupNotificationChannel();
    void SetupNotification();
    void SendNotification(const std::string& title, const std::string& text, int time,
                          const std::string& channelId);

    // What tests look at and steer. None on a copy that removed itself.
    platform::NotificationService* service() const { return _service.get(); }
    // Replaces the service (a test's clock); made from the data folder otherwise.
    void UseService(std::unique_ptr<platform::NotificationService> service) {
        _service = std::move(service);
    }

private:
    std::unique_ptr<platform::NotificationService> _service;
};

}  // namespace Commons
