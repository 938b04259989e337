#include "app/playserver/account_routes.h"

#include "frontend/account/request_bodies.h"
#include "models/account/characters_selection_dtm.h"
#include "models/data/json_serializer.h"
#include "models/helpers/game_helper.h"

namespace app {
namespace {

using Reply = standins::AccountApiStandin::Reply;
using Recorded = standins::AccountApiStandin::Recorded;
using ZOR::Mobile::Json::JsonSerializer;
using ZOR::Mobile::Json::JsonValue;

Reply Json(int status, JsonValue body) {
    Reply r;
    r.status = status;
    r.body = body.dump();
    return r;
}

Reply Refusal(int status, const std::string& text) {
    // The error is an array even for a single text, so every refusal built here has the same
    // shape.
    return Json(status, {{"success", false}, {"error", JsonValue::array({text})}});
}

template <class Body>
std::optional<Body> Read(const Recorded& request) {
    // A body that cannot be read becomes an empty result, so the handler can answer with its own
    // refusal and no exception leaves it.
    try {
        return JsonSerializer::Deserialize<Body>(request.body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<AccountStore::Account> Bearer(const AccountStore& store, const Recorded& request) {
    const std::string header = request.Header("Authorization");
    const std::string prefix = "Bearer ";
    // The match is exact, including case and the one space. A header shorter than the prefix
    // compares unequal too, so an empty one is refused here.
    if (header.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    // The prefix has seven characters: "Bearer ab12" yields the token "ab12".
    return store.AccountOfToken(header.substr(prefix.size()));
}

// Fills in everything but Id and UserId, which the store sets when it accepts the character. Class
// and school are cast unchecked, so the caller has to test their ranges first.
AccountStore::CharData NewCharacter(const frontend::RequestCreateCharacterBody& body,
                                    StartPlace start) {
    using namespace ZOR::Mobile;
    AccountStore::CharData c;
    c.Name = body.name;
    c.Class = static_cast<Enumerators::CharacterClassEnum>(body.class_);
    c.School = static_cast<Enumerators::SchoolEnum>(body.school);
    // Gender follows from the class and is not taken from the request.
    c.Gender = Helper::GameHelper::GetGenderEnumValue(c.Class);
    c.HairType = static_cast<std::uint16_t>(body.hairType);
    c.HairColorType = static_cast<std::uint16_t>(body.hairColorType);
    c.FaceType = static_cast<std::uint16_t>(body.faceType);
    c.Level = 1;
    c.HP = 120;
    c.MP = 60;
    c.SP = 60;
    c.Money = 1000;
    c.StatsPoints = 5;
    c.SkillPoints = 1;
    c.StartMap = start.map;
    c.StarGate = 1;
    // The saved map has to be the one the saved coordinates belong to, so both come from the same
    // start place.
    c.SaveMap = start.map;
    c.SavePosX = start.x;
    c.SavePosY = start.y;
    c.SavePosZ = start.z;
    c.ReturnMap = start.map;
    // One entry per wear slot, all empty: the rule engine reads every slot.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Enumerators::SimpleSlotEnum::Size); ++i)
        c.EquippedItemsData.push_back(std::make_shared<GameModels::Item::ItemInfo>());
    return c;
}

// Accepts exactly one set bit from 1 to 512. Zero and combinations such as 3 (1 and 2 together)
// are refused.
bool PlayableClass(std::int32_t value) {
    switch (value) {
        case 1:
        case 2:
        case 4:
        case 8:
        case 16:
        case 32:
        case 64:
        case 128:
        case 256:
        case 512:
            return true;
        default:
            return false;
    }
}

}  // namespace

void ServeAccountApi(standins::AccountApiStandin& api, AccountStore& store, const std::string& base,
                     const std::string& version, StartPlace start) {
    // Switched off before the first route is added, because the request bodies carry passwords and
    // PIN codes.
    api.SetRecording(false);
    api.Serve("POST", base + "/register", [&store](const Recorded& request) {
        auto body = Read<frontend::RequestRegisterBody>(request);
        if (!body)
            return Refusal(400, "The request is not valid");
        // The repeated entries are compared here because the store receives only one password and
        // one PIN code.
        if (body->password != body->confirmPassword)
            return Refusal(400, "Passwords do not match");
        if (body->pincode != body->confirmPincode)
            return Refusal(400, "PIN codes do not match");
        if (auto refusal =
                store.Register({body->username, body->password, body->pincode, body->emailAddress}))
            return Refusal(400, *refusal);
        return Json(200, {{"success", true}, {"data", "Registered"}});
    });
    api.Serve("POST", base + "/login", [&store](const Recorded& request) {
        auto body = Read<frontend::RequestLoginBody>(request);
        // An unreadable body and wrong credentials both end up as no tokens and get the same
        // reply.
        auto tokens = body ? store.Login(body->username, body->password) : std::nullopt;
        if (!tokens)
            return Refusal(400, "Invalid username or password");
        return Json(
            200,
            {{"success", true},
             {"data",
              {{"accessToken", tokens->accessToken}, {"refreshToken", tokens->refreshToken}}}});
    });
    api.Serve("GET", base + "/characters", [&store](const Recorded& request) {
        auto account = Bearer(store, request);
        if (!account)
            return Refusal(401, "Not logged in");
        ZOR::Mobile::GameEntitiesDTM::CharactersSelectionDTM list;
        list.UserId = account->userId;
        list.Characters = account->characters;
        // Free slots, not used ones: an account without characters reports the full MaxCharacters.
        // The store refuses creation at that limit, which keeps the number from going below zero.
        list.CharacterRemain =
            AccountStore::MaxCharacters - static_cast<std::int32_t>(account->characters.size());
        // The list is serialized to text and parsed again so that it is nested in the reply as
        // JSON and not as one quoted string.
        return Json(200, {{"success", true},
                          {"data", JsonSerializer::Parse(JsonSerializer::Serialize(list, false))}});
    });
    // The start place is captured by value, because the parameter is gone once this function
    // returns.
    api.Serve("POST", base + "/characters/create", [&store, start](const Recorded& request) {
        auto account = Bearer(store, request);
        if (!account)
            return Refusal(401, "Not logged in");
        auto body = Read<frontend::RequestCreateCharacterBody>(request);
        // The body is tested first, since the other conditions read from it. Schools 0, 1 and 2
        // are accepted.
        if (!body || !PlayableClass(body->class_) || body->school < 0 || body->school > 2)
            return Refusal(400, "The request is not valid");
        if (auto refusal = store.CreateCharacter(account->userId, NewCharacter(*body, start)))
            return Refusal(400, *refusal);
        return Json(200, {{"success", true}, {"data", "Character created"}});
    });
    const std::string deletePath = base + "/characters/delete";
    api.Serve("POST", deletePath, [&store, deletePath](const Recorded& request) {
        auto account = Bearer(store, request);
        if (!account)
            return Refusal(401, "Not logged in");
        // The id may follow the path: with base "/api", "/api/characters/delete/c-3" yields "c-3".
        // A bare trailing slash leaves it empty, and the body is read instead.
        std::string id = request.path.size() > deletePath.size() + 1
                             ? request.path.substr(deletePath.size() + 1)
                             : std::string();
        if (id.empty()) {
            if (auto body = Read<frontend::RequestDeleteCharacterBody>(request))
                id = body->id;
        }
        // The store looks only among this account's characters, so the id of someone else's is
        // reported as not found.
        if (!store.DeleteCharacter(account->userId, id))
            return Refusal(400, "Character not found");
        return Json(200, {{"success", true}, {"data", "Character deleted"}});
    });
    api.Serve("POST", base + "/token/verify", [&store](const Recorded& request) {
        auto body = Read<frontend::RequestTokenBody>(request);
        auto renewed = body ? store.Renew(body->active_token) : std::nullopt;
        // This route does not use the common refusal shape: success and failure both carry message
        // and newToken, and an empty newToken goes with status 300.
        if (!renewed)
            return Json(300, {{"message", "Session Expired"}, {"newToken", ""}});
        return Json(200, {{"message", "Renewed"}, {"newToken", *renewed}});
    });
    // Built once while the routes are set up, so the version stays the same for as long as they
    // are served.
    Reply settings = Json(200, {{"version", version},
                                {"downloadLink", ""},
                                {"isMaintenance", false},
                                {"genericMessage", ""},
                                {"ipWhitelisted", JsonValue::array()}});
    // Unlike the routes above, this path does not start with base.
    api.Script("GET", "/settings/ApplicationSettings.php", settings);
    api.ServeIpEcho("127.0.0.1");
}

}  // namespace app
