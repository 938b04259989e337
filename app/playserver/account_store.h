#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "models/character/char_data.h"

namespace app {

// The play server's accounts and their characters, in memory. Passwords and PIN codes are kept
// only as salted hashes; the account web API and the game server's validation check a password
// through the same call. Safe to call from any thread.
class AccountStore {
public:
    using CharData = ZOR::Mobile::GameModels::DTM::CharData;
    static constexpr std::int32_t MaxCharacters = 3;

    struct Registration {
        std::string username;
        std::string password;
        std::string pincode;
        std::string emailAddress;
    };
    struct Tokens {
        std::string accessToken;
        std::string refreshToken;
    };
    struct Account {
        std::string userId;
        std::string username;
        bool gameMaster = false;
        std::vector<std::shared_ptr<CharData>> characters;
    };

    // The text of the refusal; none when the account was made.
    std::optional<std::string> Register(const Registration& registration);
    // Fresh tokens for a matching user name and password; none otherwise.
    std::optional<Tokens> Login(const std::string& username, const std::string& password);
    // The account an access token was given to.
    std::optional<Account> AccountOfToken(const std::string& accessToken) const;
    // The account of a user id whose password matches.
    std::optional<Account> CheckPassword(const std::string& userId,
                                         const std::string& password) const;
    // A new access token for a known one; none for an unknown token.
    std::optional<std::string> Renew(const std::string& accessToken);

    // The text of the refusal; none when the character was added to the account.
    std::optional<std::string> CreateCharacter(const std::string& userId, CharData character);
    bool DeleteCharacter(const std::string& userId, const std::string& characterId);
    // Runs `change` on the stored character under the store's lock; false when there is none.
    template <class Change>
    bool UpdateCharacter(const std::string& characterId, Change change) {
        std::lock_guard lock(mutex_);
        auto character = FindCharacter(characterId);
        if (!character)
            return false;
        change(*character);
        return true;
    }
    std::shared_ptr<const CharData> Character(const std::string& characterId) const;

    // Accounts named here may use the game-master commands.
    void SetGameMasters(std::vector<std::string> usernames);

private:
    struct Stored {
        Account account;
        std::string salt;
        std::string passwordHash;
        std::string pinHash;
    };
    static std::string Hash(const std::string& secret, const std::string& salt);
    static bool SameHash(const std::string& a, const std::string& b);
    static std::string RandomHex(std::size_t bytes);
    Stored* FindByName(const std::string& username);
    std::shared_ptr<CharData> FindCharacter(const std::string& characterId) const;

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Stored>> accounts_;
    std::map<std::string, std::string> userIdOfToken_;
    std::vector<std::string> gameMasters_;
    std::int64_t nextCharacter_ = 1;
};

}  // namespace app
