/*
 * Answers lookups of web addresses and file paths from tables filled in on components. Awake keeps
 * the first live copy, Start copies that component's base and table into static members, and the
 * static lookups read only those. A lookup made before Start has filled the table therefore finds
 * no entry and returns empty text.
 */
#include "frontend/account/api_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/platform/screen.h"

namespace frontend {

namespace {

// The first entry of that type; none (logged) when the table lacks it.
template <typename Entry, typename Type>
const Entry* FirstOfType(const std::vector<Entry>& entries, Type type) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [type](const Entry& e) { return e.type == type; });
    if (found == entries.end()) {
        engine::Log::Error("No service found");
        return nullptr;
    }
    // Points into the caller's vector, so it holds only until that vector is reassigned or
    // resized.
    return &*found;
}

// The first live copy stays for the whole run and keeps the screen awake.
template <typename Book>
void KeepFirstBook(engine::Ref<Book>& instance, Book& self) {
    if (engine::KeepFirstInstance(instance, self))
        engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

}  // namespace

std::string APIManager::APIGetURL(ServiceType type) {
    const Service* found = FirstOfType(_services, type);
    // No separator is added: base "host/api/" with "login" gives "host/api/login", while
    // "host/api" would give "host/apilogin".
    return found ? BaseURL + found->subUrl : std::string();
}

void APIManager::Awake() {
    KeepFirstBook(instance, *this);
}

void APIManager::Start() {
    BaseURL = _environment == APIEnvironment::PRODUCTION ? _prodBaseURL : _stagingBaseURL;
    _services = proxyServices;
    if (!instance)
        instance = this;
}

std::string PathManager::GetPath(FileType type) {
    const Services* found = FirstOfType(_services, type);
    return found ? BasePath + "\\" + found->fileName : std::string();
}

void PathManager::Awake() {
    KeepFirstBook(instance, *this);
}

void PathManager::Start() {
    BasePath = _stagingBasePath;
    _services = listServices;
    if (!instance)
        instance = this;
}

}  // namespace frontend
