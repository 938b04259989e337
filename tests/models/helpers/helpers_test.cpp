/*
 * Tests the helpers for files, byte serialization, pooling, text encryption and word validation. A
 * small Level record travels through the JSON code, both from files in a temporary folder and as
 * bytes in memory. The helpers differ in how they report trouble, and much of the file fixes that:
 * file calls return a message, byte conversion returns no value, and the pool and the hash helper
 * throw. The hash helper's key text is shared by all its callers, so its fixture restores the
 * default after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "models/data/json_property.h"
#include "models/helpers/data_helper.h"
#include "models/helpers/file_helper.h"
#include "models/helpers/hash_helper.h"
#include "models/helpers/object_pool.h"
#include "models/helpers/word_validator.h"

namespace {

namespace fs = std::filesystem;
using ZOR::Mobile::Attributes::ValidationContext;
using ZOR::Mobile::Attributes::WordValidator;
using ZOR::Mobile::Helper::DataHelper;
using ZOR::Mobile::Helper::FileHelper;
using ZOR::Mobile::Helper::HashHelper;
using ZOR::Mobile::Helper::ObjectPool;

// The defaults differ from zero and from empty text, so a field that was absent from the JSON can
// be told from one that was cleared.
struct Level {
    std::uint16_t Value = 5;
    std::string Name = "none";
    // Pairs each JSON name with a member pointer. Reading and writing go through this list, so a
    // member left out of it would not reach the JSON.
    static auto JsonProperties() {
        return std::tuple{ZOR::Mobile::Json::Member("Value", &Level::Value),
                          ZOR::Mobile::Json::Member("Name", &Level::Name)};
    }
};

// Gives each test a folder of its own under the system's temporary path, with a random number in
// its name, and deletes it with its contents afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("zor_defs_" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. Binary mode keeps line ends as given.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    fs::path dir_;
};

using FileHelperTest = TempFolder;

TEST_F(FileHelperTest, ReadJsonFileReportsEveryFailureInItsResult) {
    const auto missing = FileHelper::ReadJsonFile<Level>(dir_ / "missing.json");
    EXPECT_FALSE(missing.Succcess);
    EXPECT_FALSE(missing.Data.has_value());
    EXPECT_NE(missing.Message.find("No such file or directory"), std::string::npos);

    // 65536 is one more than a 16-bit unsigned field can hold. The lower-case key still reaches
    // the member Value, and the message gives the path as the file spells it.
    const auto tooWide = FileHelper::ReadJsonFile<Level>(Write("wide.json", R"({"value": 65536})"));
    EXPECT_FALSE(tooWide.Succcess);
    EXPECT_FALSE(tooWide.Data.has_value());
    EXPECT_NE(tooWide.Message.find("$.value"), std::string::npos);
    EXPECT_NE(tooWide.Message.find("unsigned 16-bit"), std::string::npos);

    const auto broken = FileHelper::ReadJsonFile<Level>(Write("broken.json", "{\"Value\": "));
    EXPECT_FALSE(broken.Succcess);
    EXPECT_FALSE(broken.Message.empty());
}

TEST_F(FileHelperTest, ReadJsonFileOfAnEmptyObjectGivesDefaults) {
    const auto result = FileHelper::ReadJsonFile<Level>(Write("empty.json", "{}"));
    ASSERT_TRUE(result.Succcess);
    ASSERT_TRUE(result.Data.has_value());
    EXPECT_EQ(result.Data->Value, 5);
    EXPECT_EQ(result.Data->Name, "none");
    EXPECT_TRUE(result.Message.empty());
}

TEST_F(FileHelperTest, WriteJsonFileReplacesTheFileAndLeavesNoTemporary) {
    const fs::path path = Write("out.json", "old text that is longer");
    EXPECT_EQ(FileHelper::WriteJsonFile(path, "{}"), std::make_pair(true, std::string("success")));
    // The new text is shorter than the old, so leftovers of the old content would show up here.
    EXPECT_EQ(FileHelper::ReadAllText(path), "{}");
    // Counts the folder's entries: only out.json may remain, with no helper file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // The parent folders don't exist and aren't created. The failure comes back in the pair
    // instead of as an exception.
    const auto [ok, message] = FileHelper::WriteJsonFile(dir_ / "no" / "such" / "x.json", "{}");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(message.empty());
}

TEST(DataHelperTest, BytesRoundTripAndFailuresGiveNone) {
    Level level{9, "nine"};
    const auto bytes = DataHelper::SerializeToByteArray(&level);
    ASSERT_TRUE(bytes.has_value());
    // The bytes are compact JSON, with the members in the order JsonProperties lists them.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), R"({"Value":9,"Name":"nine"})");
    const auto back = DataHelper::Deserialize<Level>(*bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Value, 9);

    EXPECT_FALSE(DataHelper::SerializeToByteArray<Level>(nullptr).has_value());
    EXPECT_FALSE(DataHelper::Deserialize<Level>({}).has_value());
    // A negative number doesn't fit the unsigned field. Unlike the file reader, this call gives no
    // message, just an empty optional.
    const std::string bad = R"({"Value": -1})";
    EXPECT_FALSE(DataHelper::Deserialize<Level>(std::vector<std::uint8_t>(bad.begin(), bad.end()))
                     .has_value());
}

TEST(ObjectPoolTest, HandsOutTheLastReturnedObjectElseAGeneratedOne) {
    int made = 0;
    // The generator counts its calls, so made shows whether Get built a new object or reused one.
    ObjectPool<int> pool([&] { return std::make_unique<int>(++made); });
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();
    EXPECT_EQ(made, 3);
    // The address is taken before the move, because b is null afterwards.
    int* returned = b.get();
    pool.Return(std::move(b));
    EXPECT_EQ(pool.Get().get(), returned);
    EXPECT_EQ(made, 3);
}

TEST(ObjectPoolTest, RefusesMisuse) {
    // An empty generator is refused at construction. A pool built without one is allowed, but its
    // Get throws whenever nothing has been returned to it.
    EXPECT_THROW(ObjectPool<int>(ObjectPool<int>::Generator{}), std::invalid_argument);
    ObjectPool<int> plain;
    EXPECT_THROW(plain.Get(), std::logic_error);
    EXPECT_THROW(plain.Return(nullptr), std::invalid_argument);
    plain.Return(std::make_unique<int>(4));
    EXPECT_EQ(*plain.Get(), 4);
    auto once = std::make_unique<int>(5);
    int* raw = once.get();
    plain.Return(std::move(once));
    // Wraps an address the pool already holds, so the return is refused. The refused pointer must
    // be let go rather than deleted, because the pool still owns the object and Get reads its 5
    // below.
    EXPECT_THROW(plain.Return(std::unique_ptr<int>(raw)), std::logic_error);
    // The 4 was taken out and destroyed earlier, so only the 5 is left.
    EXPECT_EQ(plain.Count(), 1u);
    EXPECT_EQ(*plain.Get(), 5);
    EXPECT_THROW(plain.Get(), std::logic_error);
}

class HashHelperTest : public ::testing::Test {
protected:
    // The key text is static state. Without this reset, a key set in one test would carry over
    // into whichever test runs next.
    void TearDown() override { HashHelper::SetKeyText(std::string(HashHelper::DefaultKeyText)); }
};

// Vectors made once with: openssl enc -des-ede -K <md5 of the key text> -nosalt -base64
TEST_F(HashHelperTest, MatchesTripleDesKnownAnswers) {
    // The last plain text is 16 bytes long, 14 ASCII characters and a two-byte letter. It fills
    // two 8-byte blocks exactly, so padding adds a third.
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"ZOR.Mobile.TextKey01", "Player_01", "mYQf0ztNIg7APu5miVUDbA=="},
        {"ZOR.Mobile.TextKey01", "", "koFEPiMkIZ0="},
        {"Test.Key.Text.000001", "Hello, world! \xC3\xA9", "ml51SXIhI0GDXaLmw/+bzMpG1rfQ8Mtw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        // Encryption and decryption both use the key text set last, so it has to be set before
        // either call.
        HashHelper::SetKeyText(c.key);
        EXPECT_EQ(HashHelper::EncryptMD5(c.plain), c.cipher);
        EXPECT_EQ(HashHelper::DecryptMD5(c.cipher), c.plain);
    }
}

TEST_F(HashHelperTest, DecryptionErrorsAreRaised) {
    EXPECT_THROW(HashHelper::DecryptMD5("not base64!"), std::invalid_argument);
    // Text that can't be base64 raises invalid_argument. Text that decodes but can't be decrypted
    // raises runtime_error, as with the 4 bytes below, which are half a cipher block.
    EXPECT_THROW(HashHelper::DecryptMD5("abc"), std::invalid_argument);
    EXPECT_THROW(HashHelper::DecryptMD5("AAAAAA=="), std::runtime_error);  // 4 bytes
    HashHelper::SetKeyText("Another.Key.Text.001");
    // This ciphertext was made under a different key text, so decrypting it now fails instead of
    // returning garbled text.
    EXPECT_THROW(HashHelper::DecryptMD5("mYQf0ztNIg7APu5miVUDbA=="), std::runtime_error);
}

TEST(WordValidatorTest, LettersAndDigitsOfAnyScriptPass) {
    WordValidator strict("Username");
    const ValidationContext context;
    const char* passing[] = {"Player_01",
                             "",
                             "caf\xC3\xA9",
                             "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA",
                             "\xE5\x8B\x87\xE8\x80\x85",
                             "\xD9\xA3\xD9\xA4",   // Arabic-Indic digits
                             "\xF0\x9D\x90\x80"};  // mathematical bold A
    for (const char* text : passing) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(strict.IsValid(std::string_view(text), context).IsSuccess());
    }
}

TEST(WordValidatorTest, SymbolsFailWithTheLabelledMessage) {
    const ValidationContext context;
    WordValidator strict("Username");
    // Superscript two and the Roman numeral count as numbers in Unicode but not as decimal digits,
    // so they fail. The last entry is the first byte of a two-byte UTF-8 sequence with its second
    // byte absent.
    const char* failing[] = {
        "Player 01",        "a-b", "x!", "a`b", "\xC2\xB2", "\xE2\x85\xA0",
        "\xF0\x9F\x98\x80", "\xC3"};  // superscript two, Roman numeral, emoji, broken
    for (const char* text : failing) {
        SCOPED_TRACE(text);
        const auto result = strict.IsValid(std::string_view(text), context);
        EXPECT_FALSE(result.IsSuccess());
        EXPECT_EQ(result.ErrorMessage(),
                  "Username: Symbols are not allowed. Only use A-Z,0-9 and underscore.");
        // The validator itself also holds the message after a failed call, so it can be read from
        // either place.
        EXPECT_EQ(strict.ErrorMessage(), result.ErrorMessage());
    }

    WordValidator lenient("Name");
    // Turning strictness off lets the backtick through and changes the message to mention it.
    // Other symbols still fail.
    lenient.IsStrict = false;
    EXPECT_TRUE(lenient.IsValid(std::string_view("Ka`rin"), context).IsSuccess());
    const auto result = lenient.IsValid(std::string_view("Karin!"), context);
    EXPECT_EQ(result.ErrorMessage(),
              "Name: Symbols are not allowed. Only use A-Z,0-9, Grave accent (backtick) and "
              "underscore.");
    // A missing value is a caller's error and throws, whereas unsuitable text gives a failed
    // result.
    EXPECT_THROW(lenient.IsValid(std::nullopt, context), std::invalid_argument);
}

}  // namespace
