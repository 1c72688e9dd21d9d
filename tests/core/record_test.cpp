/*
 * Pins the binary layout of note and employee records: field offsets, length bytes, character
 * codes and total size. Expected images are built by hand with put() and compared with
 * encodeRecord byte for byte; decodeRecord is tried on a hand-made image and on encoded records.
 */
#include "core/record.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quarvesto {
namespace {

// A field takes one length byte plus its capacity: NumNota, with 20 characters, fills bytes 0 to
// 20, and Data starts at 21.
template <class Record>
void expectContiguous() {
  std::size_t offset = 0;
  for (const auto& f : Record::kFields) {
    EXPECT_EQ(f.offset, offset) << f.name;
    offset += f.capacity + 1;
  }
  EXPECT_EQ(offset, Record::kSize);
}

TEST(RecordLayout, FieldsFollowOneAnotherToTheRecordSize) {
  expectContiguous<TSchedaNota>();
  expectContiguous<TSchedaDipendente>();
}

// Puts a length byte and text at an offset of an all-zero record image.
void put(std::string& image, std::size_t offset, const std::string& bytes) {
  // The length goes into a single byte. The replacement is as long as what it covers, so the image
  // keeps its size.
  image[offset] = static_cast<char>(bytes.size());
  image.replace(offset + 1, bytes.size(), bytes);
}

std::string asString(const std::vector<char>& v) {
  return std::string(v.begin(), v.end());
}

// Fields without a put() must stay zero, Causale06 included, since its blanks are trimmed to
// nothing. Each character becomes one byte, à as E0 and € as 80; one without a code becomes '?'.
TEST(RecordLayout, NoteIsWrittenByteForByte) {
  TSchedaNota note;
  note.NumNota = "  42 ";
  note.Data = "15/03/2024";
  note.Ufficio = "Ufficio di Roma";
  note.Dipendente = "Città €";
  note.Iban = "IT60X0542811101000000123456";
  note.Importo01 = "12,50";
  note.ImportoTot = "1234567890123456789012345";  // 25 characters into 20
  note.TotAllegati = "3";
  note.Causale06 = "\t \r\n";
  note.Annotazioni = std::string(300, 'x');
  note.Mezzi = "treno 中";

  std::string expected(3321, '\0');
  put(expected, 0, "42");
  put(expected, 21, "15/03/2024");
  put(expected, 54, "Ufficio di Roma");
  put(expected, 175, "Citt\xE0 \x80");
  put(expected, 257, "IT60X0542811101000000123456");
  put(expected, 1808, "12,50");
  put(expected, 1886, "12345678901234567890");
  put(expected, 2060, "3");
  put(expected, 2819, "treno ?");
  put(expected, 3070, std::string(250, 'x'));

  EXPECT_EQ(asString(encodeRecord(note)), expected);
}

// Sesso holds one character, so "MF" is stored as "M".
TEST(RecordLayout, EmployeeIsWrittenByteForByte) {
  TSchedaDipendente e;
  e.Dipendente = "  Rossi Mario  ";
  e.Sesso = "MF";
  e.Cel = "333 1234567";
  e.PartitaIva = "01234567890";
  e.Disponibilita = "lunedì";
  e.File01 = "cv.pdf";
  e.Desc03 = "ultimo";
  e.Note = std::string(60, 'n');

  std::string expected(3356, '\0');
  put(expected, 0, "Rossi Mario");
  put(expected, 51, "M");
  put(expected, 468, "01234567890");
  put(expected, 804, "333 1234567");
  put(expected, 937, "luned\xEC");
  put(expected, 1599, std::string(60, 'n'));
  put(expected, 1850, "cv.pdf");
  put(expected, 3105, "ultimo");

  EXPECT_EQ(asString(encodeRecord(e)), expected);
}

TEST(RecordLayout, DecodingTrimsIgnoresStaleBytesAndCapsTheLength) {
  std::string image(3321, 'Z');  // stale bytes everywhere
  // A stale 'Z' would otherwise be read as a length of 90. With zero lengths, the Z's left in the
  // text bytes must not show up in DataPar.
  for (const auto& f : TSchedaNota::kFields) image[f.offset] = 0;
  put(image, 0, " 7 ");
  image[21] = static_cast<char>(200);  // above the capacity of 10: reads 10 bytes
  image.replace(22, 10, "01/02/2024");
  put(image, 3070, "Nota con \x80");

  const auto note = decodeRecord<TSchedaNota>(std::span<const char>(image.data(), image.size()));
  EXPECT_EQ(note.NumNota, "7");
  EXPECT_EQ(note.Data, "01/02/2024");
  EXPECT_EQ(note.DataPar, "");
  EXPECT_EQ(note.Annotazioni, "Nota con €");
}

// Trimming comes before the cut, or " F" would store a blank in Sesso. The cut can leave a new
// blank at the end, which decoding removes.
TEST(RecordLayout, CutAfterABlankReadsBackWithoutIt) {
  TSchedaDipendente e;
  e.Cap = "12345 7890X";  // cut to "12345 7890", nothing lost at the end
  e.Sesso = " F";
  e.Citta = std::string(49, 'c') + " d";  // the 50th character is the blank
  const auto bytes = encodeRecord(e);
  const auto back = decodeRecord<TSchedaDipendente>(bytes);
  EXPECT_EQ(back.Cap, "12345 7890");
  EXPECT_EQ(back.Sesso, "F");
  EXPECT_EQ(back.Citta, std::string(49, 'c'));
}

// Cutting first would leave only 240 a's after the ten blanks.
TEST(RecordLayout, LongTextIsCutAtTheCapacityAfterTrimming) {
  TSchedaNota note;
  note.Scopo = std::string(10, ' ') + std::string(300, 'a');
  const auto back = decodeRecord<TSchedaNota>(encodeRecord(note));
  EXPECT_EQ(back.Scopo, std::string(250, 'a'));
}

TEST(RecordLayout, FieldsAreFoundByName) {
  // ASSERT_NE ends the test here if the field is not found, before the next line dereferences the
  // pointer.
  ASSERT_NE(findField<TSchedaNota>("Annotazioni"), nullptr);
  EXPECT_EQ(findField<TSchedaNota>("Annotazioni")->offset, 3070u);
  EXPECT_EQ(findField<TSchedaDipendente>("Desc01")->offset, 2603u);
  EXPECT_EQ(findField<TSchedaNota>("Nessuno"), nullptr);
}

}  // namespace
}  // namespace quarvesto
