// The persistent analytics service: checks once that the analytics service can run, then sends
// named events to it. Events asked for before that check succeeded are dropped (no queue, no
// retry). Once ready it asks the update check to fetch the remote configuration.
#pragma once

#include <memory>
#include <string_view>

#include "engine/handle.h"
#include "engine/object.h"
#include "platform/analytics_service.h"

namespace Commons {

class AnalyticsManager : public engine::Component {
public:
    static inline engine::Handle<AnalyticsManager> Instance;

    void Awake() override;
    void Start() override;

    void LogEvent(std::string_view eventName);
    bool isAnalyticsReady() const { return _isAnalyticsReady; }

    // What tests look at and steer. None on a copy that removed itself.
    platform::AnalyticsService* service() const { return _service.get(); }

private:
    void InitAnalytics();

    bool _isAnalyticsReady = false;
    std::unique_ptr<platform::AnalyticsService> _service;
};

}  // namespace Commons
