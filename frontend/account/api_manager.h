#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace frontend {

enum class APIEnvironment : std::int32_t { STAGING = 0, PRODUCTION = 1 };

enum class ServiceType : std::int32_t {
    login = 0,
    register_ = 1,  // "register" is a keyword
    CharacterSelection = 2,
    CreateCharacter = 3,
    DeleteCharacter = 4,
    SelectedCharacter = 5,
    VerifyToken = 6,
};

struct Service {
    ServiceType type = ServiceType::login;
    std::string subUrl;
};

// The address book of the account web API. Persistent; the first copy wins.
class APIManager : public engine::Component {
public:
    static inline engine::Ref<APIManager> instance;
    static inline std::string BaseURL;
    static inline std::vector<Service> _services;

    std::string _stagingBaseURL;
    std::string _prodBaseURL;
    APIEnvironment _environment = APIEnvironment::STAGING;
    std::vector<Service> proxyServices;

    APIEnvironment CurrentAPIEnvironment() const { return _environment; }

    // BaseURL followed directly by the first matching entry's sub-address; "" when none.
    static std::string APIGetURL(ServiceType type);

    void Awake() override;
    void Start() override;
};

enum class FileType : std::int32_t { Default = 0, Class = 1, CharacterClass = 2, Item = 3 };

struct Services {
    FileType type = FileType::Default;
    std::string fileName;
};

// A sibling book of file paths under one base folder; nothing asks it yet. Persistent; the
// first copy wins.
class PathManager : public engine::Component {
public:
    static inline engine::Ref<PathManager> instance;
    static inline std::string BasePath;
    static inline std::vector<Services> _services;

    std::string _stagingBasePath;
    std::vector<Services> listServices;

    // BasePath, a backslash and the first matching entry's file name; "" when none.
    static std::string GetPath(FileType type);

    void Awake() override;
    void Start() override;
};

}  // namespace frontend
