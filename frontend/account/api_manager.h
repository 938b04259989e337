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

}  // namespace frontend
