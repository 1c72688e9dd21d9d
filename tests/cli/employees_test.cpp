/*
 * Drives the employees commands of the real tool from outside: each test adds sheets as JSON on
 * standard input, then compares what list, search, show and count print. The fixture gives each
 * test a new data folder and puts it in front of the arguments, so the commands of one test share
 * an archive and no test sees another's sheets.
 */
#include <gtest/gtest.h>

#include "cli_runner.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

// Pads with blanks to n characters (the names here are shorter than n).
std::string padOrCut(const std::string& s, std::size_t n) {
  // Counts UTF-8 characters by skipping continuation bytes: "Àlvaro" is 7 bytes but 6 characters,
  // so at n = 26 it gets 20 blanks.
  const auto characters = std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return s + std::string(n - static_cast<std::size_t>(characters), ' ');
}

std::string employeeLine(const std::string& name, const std::string& cel, const std::string& qualifica,
                         const std::string& reparto, const std::string& disp) {
  return padOrCut(name, 26) + "  Cel. " + padOrCut(cel, 14) + "  Qual. " + padOrCut(qualifica, 24) + "  Rep. " +
         padOrCut(reparto, 24) + "  Disp. " + disp;
}

class EmployeesCommand : public ::testing::Test {
 protected:
  CliResult cli(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--folder", folder.path().string()});
    return runCli(args, input);
  }
  TempFolder folder;
};

TEST_F(EmployeesCommand, ListStandsInTheSearchWindowOrder) {
  const auto added = cli({"employees", "add"}, R"([
    {"Dipendente": "rossi mario", "Cel": "333", "Qualifica": "Tecnico", "Reparto": "Officina", "Disponibilita": "sempre"},
    {"Dipendente": "Bianchi Zeno"},
    {"Dipendente": "Àlvaro"},
    {"Dipendente": "bianchi Anna", "Sesso": "FF"},
    {"Dipendente": "_x"}])");
  ASSERT_EQ(added.exitCode, 0) << added.err;
  EXPECT_EQ(added.out, "1\n2\n3\n4\n5\n");
  EXPECT_EQ(cli({"employees", "count"}).out, "5\n");
  // Case is ignored, the underscore comes before the letters, and À comes after them, not beside
  // A.
  EXPECT_EQ(cli({"employees", "list"}).out, employeeLine("_x", "", "", "", "") + "\n" +
                                                employeeLine("bianchi Anna", "", "", "", "") + "\n" +
                                                employeeLine("Bianchi Zeno", "", "", "", "") + "\n" +
                                                employeeLine("rossi mario", "333", "Tecnico", "Officina", "sempre") +
                                                "\n" + employeeLine("Àlvaro", "", "", "", "") + "\n");
  const auto json = cli({"employees", "list", "--json"}).out;
  // The list is sorted but Posizione stays the place in order of adding: "_x" was added fifth and
  // is listed before "bianchi Anna", added fourth.
  EXPECT_LT(json.find("\"Posizione\":5"), json.find("\"Posizione\":4")) << json;
  EXPECT_NE(cli({"employees", "show", "4", "--json"}).out.find("\"Sesso\": \"F\""), std::string::npos);
}

TEST_F(EmployeesCommand, SearchMatchesEveryCriterionInForce) {
  ASSERT_EQ(cli({"employees", "add"}, R"([
    {"Dipendente": "Rossi Mario", "DataNasc": "01/02/1975", "Reparto": "Vendite", "Note": "patente B"},
    {"Dipendente": "Rossini Carla", "DataNasc": "03/04/1980", "Reparto": "Vendite"},
    {"Dipendente": "Verdi Luca", "DataNasc": "05/06/1975", "Reparto": "Acquisti"}])")
                .exitCode,
            0);
  const auto names = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"employees", "search"});
    std::string out = cli(args).out, found;
    // Keeps the first five bytes of each line, so Rossi and Rossini both give "Rossi". It relies
    // on a newline after every line: npos + 1 is 0 and would start again.
    for (std::size_t pos = 0; pos < out.size(); pos = out.find('\n', pos) + 1) found += out.substr(pos, 5) + ";";
    return found;
  };
  EXPECT_EQ(names({"--Dipendente", "ROSS"}), "Rossi;Rossi;");
  // The blank at the end of a criterion counts: it matches "Rossi Mario" but not "Rossini Carla".
  EXPECT_EQ(names({"--Dipendente", "rossi "}), "Rossi;");
  EXPECT_EQ(names({"--DataNasc", "1975"}), "Rossi;Verdi;");
  EXPECT_EQ(names({"--DataNasc", "1975", "--Reparto", "vendite"}), "Rossi;");
  // A criterion of blanks alone is not in force, so all three sheets come back.
  EXPECT_EQ(names({"--Note", "  "}), "Rossi;Rossi;Verdi;");
  EXPECT_EQ(names({"--Mansioni", "x"}), "");
}

}  // namespace
}  // namespace quarvesto::testing
