/*
 * Tests a reversible scrambling of text into hexadecimal digits and the password file built on it.
 * The encoder XORs the low byte of each character with a running key and writes two capital digits
 * for it; the decoder reverses this and throws on a pair that is not hexadecimal. PasswordStore
 * keeps the result as one INI value in unins000.dll, so reading a password can fail in the file or
 * in the decoding.
 */
#include "core/crypt.hpp"

#include <gtest/gtest.h>

#include "core/io_error.hpp"
#include "core/password_store.hpp"
#include "core/text.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::readBytes;
using testing::ReadOnly;
using testing::TempFolder;
using testing::writeBytes;

TEST(Crypt, EmptyTextStaysEmpty) {
  EXPECT_EQ(crypt::encode(""), "");
  EXPECT_EQ(crypt::decode(""), "");
}

TEST(Crypt, RoundTripForEveryLengthUpTo255) {
  std::string plain;
  // 37 and 256 have no common factor, so the first 256 steps give each value once, with U+0000 at
  // n = 256. The text grows by one character a step, which makes n its length in characters, not
  // in UTF-8 bytes.
  for (std::size_t n = 1; n <= 300; ++n) {
    // Every byte value from U+0000 to U+00FF turns up along the way.
    text::appendUtf8(plain, static_cast<char32_t>((n * 37) % 256));
    const std::string scrambled = crypt::encode(plain);
    ASSERT_EQ(scrambled.size(), 2 * n);
    ASSERT_EQ(scrambled.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    ASSERT_EQ(crypt::decode(scrambled), plain) << "length " << n;
  }
}

TEST(Crypt, KnownValueAndLeadingZero) {
  // Start key 981 = 0x03D5: the first byte is XORed with 0x03.
  EXPECT_EQ(crypt::encode("\x03").substr(0, 2), "00");
  // 'A' is 0x41, and 0x41 XOR 0x03 is 0x42.
  EXPECT_EQ(crypt::encode("A").substr(0, 2), "42");
}

// Whole scrambled values: any change to the key schedule's constants shows here.
TEST(Crypt, KnownWholeValues) {
  struct Case {
    std::string_view plain;
    std::string_view scrambled;
  };
  const Case cases[] = {
      {"QUARVESTO", "524A8A22630FD4920D"},
      {"PERCHÉ", "5315C34AB596"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(crypt::encode(c.plain), c.scrambled) << c.plain;
    EXPECT_EQ(crypt::decode(c.scrambled), c.plain) << c.plain;
  }
}

TEST(Crypt, DecodeAcceptsLowerCaseAndIgnoresAnOddDigit) {
  const std::string scrambled = crypt::encode("PASSWORD");
  EXPECT_EQ(crypt::decode(text::lower(scrambled)), "PASSWORD");
  EXPECT_EQ(crypt::decode(scrambled + "7"), "PASSWORD");
  EXPECT_EQ(crypt::decode(scrambled.substr(0, 3)), "P");
}

// A blank or a sign inside a pair must fail too: number parsers such as strtol would take " 1" and
// "-1" as numbers.
TEST(Crypt, DecodeRejectsPairsThatAreNotHexadecimal) {
  EXPECT_THROW(crypt::decode("4G"), crypt::DecodeError);
  EXPECT_THROW(crypt::decode("42 1"), crypt::DecodeError);
  EXPECT_THROW(crypt::decode("-1"), crypt::DecodeError);
}

// Seven equal characters give 14 equal digits, so a character has no influence on the output
// before it.
TEST(Crypt, OnlyTheLastCharacterChangesTheLastDigits) {
  const std::string a = crypt::encode("SEGRETO1");
  const std::string b = crypt::encode("SEGRETO2");
  EXPECT_EQ(a.substr(0, 14), b.substr(0, 14));
  EXPECT_NE(a.substr(14), b.substr(14));
}

TEST(Crypt, CharactersAboveLatin1KeepOnlyTheirLowByte) {
  EXPECT_EQ(crypt::decode(crypt::encode("€")), "\u00AC");  // U+20AC -> U+00AC
  EXPECT_EQ(crypt::decode(crypt::encode("àé")), "àé");
}

TEST(PasswordStore, StoreWithoutAPasswordRaises) {
  TempFolder folder;
  PasswordStore store{ProgramFolder(folder.path())};
  EXPECT_THROW(store.read(), IoError);
  // In turn: an empty file, a section without the key, a key without a value, and the key under
  // another section. None may pass for an empty password.
  for (const char* content : {"", "[Accesso]\n", "[Accesso]\nValore=\n", "[Altro]\nValore=3F9A\n"}) {
    writeBytes(folder / "unins000.dll", content);
    EXPECT_THROW(store.read(), IoError) << content;
  }
}

TEST(PasswordStore, WritesScrambledAndReadsBack) {
  TempFolder folder;
  PasswordStore store{ProgramFolder(folder.path())};
  store.write("NUOVA PASSWORD");
  EXPECT_EQ(readBytes(folder / "unins000.dll"), "[Accesso]\nValore=" + crypt::encode("NUOVA PASSWORD") + "\n");
  EXPECT_EQ(store.read(), "NUOVA PASSWORD");
}

TEST(PasswordStore, DamagedOrUnwritableStoreRaises) {
  TempFolder folder;
  PasswordStore store{ProgramFolder(folder.path())};
  writeBytes(folder / "unins000.dll", "[Accesso]\nValore=ZZ\n");
  EXPECT_THROW(store.read(), crypt::DecodeError);
  // Writing does not depend on the old value being readable, so a damaged store can be replaced.
  store.write("ABC");
  ReadOnly guard(folder / "unins000.dll");
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  EXPECT_THROW(store.write("DEF"), IoError);
  EXPECT_EQ(store.read(), "ABC");
}

}  // namespace
}  // namespace quarvesto
