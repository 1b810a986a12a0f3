/*
 * Gives static access to state held in the Runtime object: the frame rate, the quit request, the
 * data path and the hooks a backend installs. Setters store a value or hook there, and later calls
 * use it or answer that there is none. The clipboard write, the failed-write flag and the motor
 * query go through TryGet and handle a null Runtime.
 */
#include "engine/application.h"

#include "engine/log.h"
#include "engine/runtime.h"

#ifndef CARDROOM_VERSION
// ArtCache puts this string in its folder name, so it also decides which stored entries are used.
#define CARDROOM_VERSION "0.0.0"
#endif

namespace engine {

std::string Application::version() {
    return CARDROOM_VERSION;
}
std::string Application::identifier() {
    return "org.cardroom.app";
}
std::string Application::productName() {
    return "Cardroom";
}

bool Application::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

int Application::targetFrameRate() {
    return Runtime::Get().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    Runtime::Get().targetFrameRate = fps;
}

void Application::Quit() {
    Runtime& rt = Runtime::Get();
    rt.NotifyQuit();
    rt.RequestQuit();
}

bool Application::isQuitting() {
    return Runtime::Get().quitRequested();
}

bool Application::OpenURL(const std::string& url) {
    Runtime& rt = Runtime::Get();
    // An opener that was not set is an empty std::function, and calling one throws.
    if (!rt.urlOpener) {
        Log::Info(Cat("__OpenURL: no opener on this platform for ", url));
        return false;
    }
    return rt.urlOpener(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    Runtime::Get().urlOpener = std::move(opener);
}

bool Application::SetClipboardText(const std::string& text, std::string& error) {
    Runtime* rt = Runtime::TryGet();
    if (!rt || !rt->clipboardWriter) {
        error = "no clipboard on this platform";
        return false;
    }
    return rt->clipboardWriter(text, error);
}

void Application::SetClipboardWriter(std::function<bool(const std::string&, std::string&)> writer) {
    Runtime::Get().clipboardWriter = std::move(writer);
}

void Application::ReportFailedWrite() {
    if (Runtime* rt = Runtime::TryGet()) rt->writeFailed = true;
}

bool Application::anyWriteFailed() {
    Runtime* rt = Runtime::TryGet();
    return rt && rt->writeFailed;
}

const HapticMotor* Application::hapticMotor() {
    Runtime* rt = Runtime::TryGet();
    // A motor counts as present only when it has a rumble function. The pointer leads into the
    // Runtime, so do not keep it.
    return rt && rt->hapticMotor.rumble ? &rt->hapticMotor : nullptr;
}

void Application::SetHapticMotor(HapticMotor motor) {
    Runtime::Get().hapticMotor = std::move(motor);
}

std::string Application::dataPath() {
    return Runtime::Get().dataPath;
}
void Application::SetDataPath(std::string path) {
    Runtime::Get().dataPath = std::move(path);
}

}  // namespace engine
