#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <string>
#include <tuple>

#include "codec_test_support.h"

namespace {

using namespace codec_test;
namespace G = ZOR::Mobile::GameModels;
namespace E = ZOR::Mobile::Enumerators;

msgpack::object_handle Unpack(const Bytes& bytes) {
    return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(MsgpackCxxInterop, ItemInfoDecodesToTheExpectedStructure) {
    G::Item::ItemInfo info(G::SNativeID(12, 3));
    info.GeneratedNum = 513;
    info.GenerationType = static_cast<E::ItemGenerateEnums>(-2);
    info.ResistanceSpirit = 255;
    info.OptionTypesValues = {-100, 7};
    info.BornDateTime = G::DateTime(G::DateTimeTicks(15778368000000000));
    const auto handle = Unpack(Encode(info));
    const msgpack::object& root = handle.get();
    ASSERT_EQ(root.type, msgpack::type::ARRAY);
    ASSERT_EQ(root.via.array.size, 21u);
    const msgpack::object* e = root.via.array.ptr;
    EXPECT_EQ((e[0].as<std::tuple<int, int>>()), std::make_tuple(12, 3));
    EXPECT_EQ((e[1].as<std::tuple<int, int>>()), std::make_tuple(0xFFFF, 0xFFFF));
    ASSERT_EQ(e[2].type, msgpack::type::EXT);
    EXPECT_EQ(e[2].via.ext.type(), -1);
    ASSERT_EQ(e[2].via.ext.size, 4u);
    EXPECT_EQ(Bytes(e[2].via.ext.data(), e[2].via.ext.data() + 4), FromHex("5E 0B E1 00"));
    EXPECT_EQ(e[4].as<int>(), 513);
    EXPECT_EQ(e[5].as<int>(), 1);
    EXPECT_EQ(e[6].as<int>(), -2);
    EXPECT_EQ(e[15].as<int>(), 255);
    EXPECT_EQ(e[20].as<std::vector<int>>(), (std::vector<int>{-100, 7}));
}

TEST(MsgpackCxxInterop, DropMobDataDecodesToTheExpectedStructure) {
    G::DropMobData mob;
    mob.ClientId = 2999;
    mob.Position = {1.5f, -2, 3};
    mob.ActState = -1;
    const auto handle = Unpack(Encode(mob));
    const msgpack::object& root = handle.get();
    ASSERT_EQ(root.via.array.size, 13u);
    const msgpack::object* e = root.via.array.ptr;
    EXPECT_EQ(e[0].as<int>(), 2999);
    EXPECT_EQ(e[2].type, msgpack::type::ARRAY);
    EXPECT_EQ(e[2].via.array.ptr[0].type, msgpack::type::FLOAT32);
    EXPECT_EQ(e[2].via.array.ptr[0].as<float>(), 1.5f);
    EXPECT_EQ(e[6].as<int>(), -1);
    EXPECT_TRUE(e[7].is_nil());
    EXPECT_EQ(e[8].via.array.size, 14u);
    EXPECT_EQ(e[8].via.array.ptr[0].via.array.size, 6u);
    EXPECT_EQ(e[9].via.array.size, 4u);
}

TEST(MsgpackCxxInterop, ValuesPackedByMsgpackCxxDecode) {
    // DropClientMoney as an independent packer writes it.
    msgpack::sbuffer buffer;
    msgpack::pack(
        buffer, std::make_tuple(std::int16_t{-7}, std::int64_t{-5000000000}, std::make_tuple(4, 5),
                                std::make_tuple(1.0f, 2.0f, 3.0f), 0.25f));
    const Bytes bytes(buffer.data(), buffer.data() + buffer.size());
    const auto money = Decode<G::DropClientMoney>(bytes);
    EXPECT_EQ(money.id, -7);
    EXPECT_EQ(money.amount, -5000000000);
    EXPECT_EQ(money.MapId, G::SNativeID(4, 5));
    EXPECT_EQ(money.position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(money.age, 0.25f);

    msgpack::sbuffer texts;
    msgpack::pack(texts, std::string(300, 'x'));
    EXPECT_EQ(Decode<std::string>(Bytes(texts.data(), texts.data() + texts.size())),
              std::string(300, 'x'));

    // Timestamp 64: 500 ns and 1577836800 s.
    const Bytes stamp = FromHex("00 00 07 D0 5E 0B E1 00");
    msgpack::sbuffer time;
    msgpack::pack(time, msgpack::type::ext(-1, reinterpret_cast<const char*>(stamp.data()), 8));
    const auto decoded = Decode<G::DateTime>(Bytes(time.data(), time.data() + time.size()));
    EXPECT_EQ(decoded.time_since_epoch().count(), 15778368000000005);
}

TEST(MsgpackCxxInterop, IntegerFormsAgreeWithAnIndependentPacker) {
    for (std::int64_t value :
         {0LL, 1LL, 127LL, 128LL, 255LL, 256LL, 65535LL, 65536LL, 4294967295LL, 4294967296LL, -1LL,
          -32LL, -33LL, -128LL, -129LL, -32768LL, -32769LL, -2147483648LL, -2147483649LL}) {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, value);
        EXPECT_EQ(Encode(value), Bytes(buffer.data(), buffer.data() + buffer.size())) << value;
    }
}

}  // namespace
