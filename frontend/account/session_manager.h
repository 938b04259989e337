#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "frontend/data/account_data_so.h"
#include "frontend/web/response.h"

namespace frontend {

// Verifies the account's active token and, when the server says the session is over, opens
// the warning scene that restarts the front end.
class SessionManager : public engine::Component {
public:
    static inline engine::Ref<SessionManager> instance;

    // The account record; the cross-scene one when unset.
    std::shared_ptr<AccountDataSO> _accountDataSO;

    void Awake() override;

    void VerifyGameSession();
    void OnSessionRequestComplete(const Response& response);
    // Opens the warning scene with the message; a warning already on its way or shown is
    // not repeated.
    void PromptWarning(const std::string& message);

private:
    AccountDataSO* Account();
    engine::Task PromptWarningTask(std::string message);

    engine::TaskHandle warning_;
};

}  // namespace frontend
