/*
 * Keeps accounts, their characters and the access tokens in memory behind one mutex. Register
 * stores salted hashes, Login issues a token, AccountOfToken leads from it back to the account,
 * and Renew swaps it for a new one. The public operations take the lock themselves, while
 * FindByName and FindCharacter do not and rely on the caller holding it. A returned Account is a
 * copy whose character pointers still share their objects with the store; Character returns a
 * separate copy.
 */
#include "app/playserver/account_store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace app {
namespace {

// Hashes made with different counts do not match, so registering and checking must use the same
// one.
constexpr int HashIterations = 2000;

std::string Lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Gives two lower-case digits per byte, high half first: the byte 0xA7 becomes "a7", and 24 bytes
// make a token of 48 characters.
std::string AccountStore::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    // Throws when the generator fails, so that no token or salt is made from the zeroed buffer.
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        throw std::runtime_error("No random bytes for a token");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : raw) {
        hex += Digits[b >> 4];
        hex += Digits[b & 0xF];
    }
    return hex;
}

std::string AccountStore::Hash(const std::string& secret, const std::string& salt) {
    // The 32 bytes match the output size of SHA-256. The result is raw binary and may hold zero
    // bytes, so it must not be handled as C text.
    std::string out(32, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), HashIterations, EVP_sha256(),
                          static_cast<int>(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw std::runtime_error("A password cannot be hashed");
    return out;
}

bool AccountStore::SameHash(const std::string& a, const std::string& b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same length from both. Its
    // running time does not depend on where the bytes differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Takes no lock. Names match without regard to case, so "Player1" and "PLAYER1" are one account.
AccountStore::Stored* AccountStore::FindByName(const std::string& username) {
    const std::string name = Lower(username);
    for (auto& stored : accounts_) {
        if (Lower(stored->account.username) == name)
            return stored.get();
    }
    return nullptr;
}

std::shared_ptr<AccountStore::CharData> AccountStore::FindCharacter(
    const std::string& characterId) const {
    for (const auto& stored : accounts_) {
        for (const auto& character : stored->account.characters) {
            if (character && character->Id == characterId)
                return character;
        }
    }
    return nullptr;
}

std::optional<std::string> AccountStore::Register(const Registration& registration) {
    if (registration.username.empty() || registration.password.empty())
        return "Username and password are required";
    // Held from the name check to the insertion, so two simultaneous registrations of one name
    // cannot both succeed.
    std::lock_guard lock(mutex_);
    if (FindByName(registration.username))
        return "Username is already taken";
    auto stored = std::make_unique<Stored>();
    // The first account becomes "u-1". The number comes from the current count, so ids stay unique
    // only as long as no account is removed.
    stored->account.userId = "u-" + std::to_string(accounts_.size() + 1);
    stored->account.username = registration.username;
    // The list holds lower-case names, so the username is lowered for the search too.
    stored->account.gameMaster = std::find(gameMasters_.begin(), gameMasters_.end(),
                                           Lower(registration.username)) != gameMasters_.end();
    stored->salt = RandomHex(16);
    stored->passwordHash = Hash(registration.password, stored->salt);
    stored->pinHash = Hash(registration.pincode, stored->salt);
    accounts_.push_back(std::move(stored));
    return std::nullopt;
}

std::optional<AccountStore::Tokens> AccountStore::Login(const std::string& username,
                                                        const std::string& password) {
    std::lock_guard lock(mutex_);
    Stored* stored = FindByName(username);
    // Hashed either way, so an unknown name takes as long as a wrong password.
    const std::string hash = Hash(password, stored ? stored->salt : std::string(16, 'x'));
    if (!stored || !SameHash(hash, stored->passwordHash))
        return std::nullopt;
    Tokens tokens{RandomHex(24), RandomHex(24)};
    // Earlier tokens are not removed, so an account can hold several at once.
    userIdOfToken_[tokens.accessToken] = stored->account.userId;
    return tokens;
}

std::optional<AccountStore::Account> AccountStore::AccountOfToken(
    const std::string& accessToken) const {
    std::lock_guard lock(mutex_);
    auto it = userIdOfToken_.find(accessToken);
    if (it == userIdOfToken_.end())
        return std::nullopt;
    // The token maps to a user id and not to a pointer, so the account is looked up anew on each
    // call.
    for (const auto& stored : accounts_) {
        if (stored->account.userId == it->second)
            return stored->account;
    }
    return std::nullopt;
}

std::optional<AccountStore::Account> AccountStore::CheckPassword(
    const std::string& userId, const std::string& password) const {
    std::lock_guard lock(mutex_);
    for (const auto& stored : accounts_) {
        if (stored->account.userId == userId) {
            if (SameHash(Hash(password, stored->salt), stored->passwordHash))
                return stored->account;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AccountStore::Renew(const std::string& accessToken) {
    std::lock_guard lock(mutex_);
    auto it = userIdOfToken_.find(accessToken);
    if (it == userIdOfToken_.end())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator. The old token ends here, and
    // renewing it a second time returns nothing.
    std::string userId = it->second;
    userIdOfToken_.erase(it);
    std::string renewed = RandomHex(24);
    userIdOfToken_[renewed] = userId;
    return renewed;
}

std::optional<std::string> AccountStore::CreateCharacter(const std::string& userId,
                                                         CharData character) {
    if (character.Name.empty())
        return "Character name is required";
    std::lock_guard lock(mutex_);
    Stored* owner = nullptr;
    // The loop does not stop at the owner, because a character name must be unique across all
    // accounts, without regard to case. A taken name is therefore reported even when the user id
    // is unknown.
    for (auto& stored : accounts_) {
        if (stored->account.userId == userId)
            owner = stored.get();
        for (const auto& other : stored->account.characters) {
            if (other && Lower(other->Name) == Lower(character.Name))
                return "Character name is already taken";
        }
    }
    if (!owner)
        return "Unknown account";
    if (static_cast<std::int32_t>(owner->account.characters.size()) >= MaxCharacters)
        return "No character slot left";
    // The counter moves only after every check has passed and is not lowered by a deletion, so the
    // id of a deleted character is not given out again.
    character.Id = "c-" + std::to_string(nextCharacter_++);
    character.UserId = userId;
    owner->account.characters.push_back(std::make_shared<CharData>(std::move(character)));
    return std::nullopt;
}

bool AccountStore::DeleteCharacter(const std::string& userId, const std::string& characterId) {
    std::lock_guard lock(mutex_);
    for (auto& stored : accounts_) {
        if (stored->account.userId != userId)
            continue;
        auto& list = stored->account.characters;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& c) { return c && c->Id == characterId; });
        if (it == list.end())
            return false;
        // This drops only the store's pointer; Account copies handed out earlier keep the
        // character alive.
        list.erase(it);
        return true;
    }
    return false;
}

std::shared_ptr<const AccountStore::CharData> AccountStore::Character(
    const std::string& characterId) const {
    std::lock_guard lock(mutex_);
    auto found = FindCharacter(characterId);
    // Copied while the lock is held, so the caller's record does not follow later changes to the
    // stored one.
    return found ? std::make_shared<const CharData>(*found) : nullptr;
}

// Replaces the whole list and sets the flag anew on every account, so a name that is no longer
// listed loses it. Names without an account yet stay in the list and count when Register runs.
void AccountStore::SetGameMasters(std::vector<std::string> usernames) {
    std::lock_guard lock(mutex_);
    for (auto& name : usernames)
        name = Lower(name);
    gameMasters_ = std::move(usernames);
    for (auto& stored : accounts_)
        stored->account.gameMaster =
            std::find(gameMasters_.begin(), gameMasters_.end(), Lower(stored->account.username)) !=
            gameMasters_.end();
}

}  // namespace app
