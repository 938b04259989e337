/*
 * Pins the messages the account records give on validation, in wording and order, and the JSON
 * form of the registration and the character list. Each table row pairs a closure that changes and
 * validates a record with the messages expected from it, and one parameterized test runs them all.
 * Registration rows start from a record that passes all its rules, so the messages seen come only
 * from the field the row changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/account/character_create_dtm.h"
#include "models/account/characters_selection_dtm.h"
#include "models/account/user_change_email_address_dtm.h"
#include "models/account/user_change_password_dtm.h"
#include "models/account/user_change_pin_code_dtm.h"
#include "models/account/user_login_dtm.h"
#include "models/account/user_login_response_dtm.h"
#include "models/account/user_register_dtm.h"
#include "models/account/user_reset_password_dtm.h"
#include "models/data/json_serializer.h"

namespace {

using namespace ZOR::Mobile::GameEntitiesDTM;
using ZOR::Mobile::Json::JsonSerializer;
using Messages = std::vector<std::string>;

// The tail of a message; a row puts the field's display name in front, as in Username.
const std::string Strict = ": Symbols are not allowed. Only use A-Z,0-9 and underscore.";
// Character names are checked against this wider set, which differs from the strict one by the
// backtick.
const std::string Lenient =
    ": Symbols are not allowed. Only use A-Z,0-9, Grave accent (backtick) and underscore.";

// Both confirmations match, and the name and passwords lie within 4 to 11 characters: Player_01
// has 9, pass1 has 5 and the pin codes 4. A change that breaks this would add messages to the
// registration rows.
UserRegisterDTM GoodRegistration() {
    return {"Player_01", "pass1", "pass1", "1234", "1234", "a@b.c", false};
}

struct RuleCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits, without spaces or dashes.
    const char* name;
    // A closure instead of a record, because the rows hold different record types and one table
    // needs a single type.
    std::function<Messages()> validate;
    Messages expected;
};

class ValidationRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ValidationRules, GiveTheFixedMessagesInPropertyOrder) {
    // Whole lists are compared, so a missing, extra or reordered message fails the row.
    EXPECT_EQ(GetParam().validate(), GetParam().expected);
}

// Record and change are captured by value, since the closure runs long after the row's temporaries
// are gone. The lambda is mutable because the change edits the captured copy.
template <typename Record, typename Change>
std::function<Messages()> With(Record record, Change change) {
    return [record, change]() mutable {
        change(record);
        return record.Validate();
    };
}

// Takes auto because each row's lambda has a type of its own.
const auto Registration = [](auto change) { return With(GoodRegistration(), change); };

// An empty or blank field reports only that it is required, without length or symbol messages.
// Otherwise each broken rule adds its own: the ConfirmPinCode 1! differs from 1234, is shorter
// than 4 and holds a symbol, which makes three messages, while 12-4 has a valid length and gives
// two. In ResetPassword both passwords are pw, so they match, yet each is too short. The plain
// maximum rules are crossed by one character, with 13 letters against 12 and 16 digits against 15.
// The last argument turns each row's name into its test's name.
INSTANTIATE_TEST_SUITE_P(
    Records, ValidationRules,
    ::testing::Values(
        RuleCase{"GoodLogin", With(UserLoginDTM{"Player_01", "secret"}, [](auto&) {}), {}},
        RuleCase{"EmptyLoginReportsOnlyRequired",
                 With(UserLoginDTM{}, [](auto&) {}),
                 {"Username is required.", "Password is required."}},
        RuleCase{"BlankIsNotPresent",
                 With(UserLoginDTM{"   ", "x"}, [](auto&) {}),
                 {"Username is required."}},
        RuleCase{"LoginSymbolAndLength",
                 With(UserLoginDTM{"Player 01", "abcdefghijklm"}, [](auto&) {}),
                 {"Username" + Strict,
                  "The field Password must be a string or array type with a maximum length of "
                  "'12'."}},
        RuleCase{"AccentedLettersPass", With(UserLoginDTM{"Joué", "pw"}, [](auto&) {}), {}},
        RuleCase{"GoodRegistration", Registration([](auto&) {}), {}},
        RuleCase{"ShortUsernameNamesBothBounds",
                 Registration([](auto& r) { r.Username = "abc"; }),
                 {"Username must be at least 4 and at max 11 characters long."}},
        RuleCase{"LengthCountsCharactersNotBytes",
                 Registration([](auto& r) { r.Username = "éééé"; }),
                 {}},
        RuleCase{"PasswordsDiffer",
                 Registration([](auto& r) { r.ConfirmPassword = "pass2"; }),
                 {"Password and Confirm Password do not match."}},
        RuleCase{"PinCodeSymbolsAndMismatch",
                 Registration([](auto& r) { r.PinCode = "12-4"; }),
                 {"PinCode" + Strict, "Pin Code and Confirm Pin Code do not match."}},
        RuleCase{"ConfirmPinCodeRulesInDeclaredOrder",
                 Registration([](auto& r) { r.ConfirmPinCode = "1!"; }),
                 {"Pin Code and Confirm Pin Code do not match.",
                  "Confirm Pin Code must be at least 4 and at max 11 characters long.",
                  "Confirm Pin Code" + Strict}},
        RuleCase{"EmailWithoutAt",
                 Registration([](auto& r) { r.EmailAddress = "ab.c"; }),
                 {"Invalid Email Address format."}},
        RuleCase{"EmailWithTwoAts",
                 Registration([](auto& r) { r.EmailAddress = "a@b@c"; }),
                 {"Invalid Email Address format."}},
        RuleCase{"EmptyRegistration",
                 With(UserRegisterDTM{}, [](auto&) {}),
                 {"Username is required.", "Password is required.", "Confirm Password is required.",
                  "Pin Code is required.", "Confirm Pin Code is required.",
                  "Email Address is required."}},
        RuleCase{"ChangePassword",
                 With(UserChangePasswordDTM{"old", "abc", "abcd", "9 9"}, [](auto&) {}),
                 {"New Password must be at least 4 and at max 11 characters long.",
                  "New password and confirm password do not match.", "Pin" + Strict}},
        RuleCase{
            "ChangePinCode",
            With(UserChangePinCodeDTM{"", "1234", "1235", "pw"}, [](auto&) {}),
            {"Current pin code is required.", "New pin code and confirm pin code do not match."}},
        RuleCase{"ChangeEmail",
                 With(UserChangeEmailAddressDTM{"x", "", "1234567890123456"}, [](auto&) {}),
                 {"Invalid email address format.", "New email address is required.",
                  "The field PinCode must be a string or array type with a maximum length of "
                  "'15'."}},
        RuleCase{
            "ResetPassword",
            With(UserResetPasswordDTM{"", "a@b", "pw", "pw"}, [](auto&) {}),
            {"Token is required.", "New Password must be at least 4 and at max 11 characters long.",
             "Confirm Password must be at least 4 and at max 11 characters long."}},
        RuleCase{"CharacterNameAllowsGraveAccent",
                 With(CharacterCreateDTM{"Hero`One"}, [](auto&) {}),
                 {}},
        RuleCase{"CharacterNameRefusesExclamation",
                 With(CharacterCreateDTM{"HeroOne!"}, [](auto&) {}),
                 {"Name" + Lenient}},
        RuleCase{"LoginResponseNeedsBothTokens",
                 With(UserLoginResponseDTM("a", ""), [](auto&) {}),
                 {"The RefreshToken field is required."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccountRecords, JsonFormsUsePropertyNames) {
    UserRegisterDTM r = GoodRegistration();
    // Set to true so that it would show if it were written: the expected text has no such member,
    // and the record read back holds false.
    r.AccountVerified = true;
    // With false the text comes out on one line without spaces, which the exact comparison depends
    // on, as it does on the members' order.
    EXPECT_EQ(JsonSerializer::Serialize(r, false),
              R"({"Username":"Player_01","Password":"pass1","ConfirmPassword":"pass1",)"
              R"("PinCode":"1234","ConfirmPinCode":"1234","EmailAddress":"a@b.c"})");
    auto back = JsonSerializer::Deserialize<UserRegisterDTM>(JsonSerializer::Serialize(r, false));
    EXPECT_EQ(back.Username, "Player_01");
    EXPECT_FALSE(back.AccountVerified);
}

TEST(AccountRecords, CharacterListBodyReads) {
    // The outer keys begin in lower case and those of the character in upper case; both spellings
    // must reach their fields.
    auto list = JsonSerializer::Deserialize<CharactersSelectionDTM>(
        R"({"characterRemain":2,"userId":"u1","characters":[{"Id":"c1","Name":"Hero"}]})");
    EXPECT_EQ(list.CharacterRemain, 2);
    EXPECT_EQ(list.UserId, "u1");
    // Stops the test before the first element of an empty list would be read.
    ASSERT_EQ(list.Characters.size(), 1u);
    EXPECT_EQ(list.Characters[0]->Name, "Hero");
}

}  // namespace
