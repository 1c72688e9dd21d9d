#pragma once

#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "ui/commands/command.hpp"

// The texts of the help: what the help window shows and what Guida.pdf is
// written from. Nothing here needs a window, so the tool that writes the
// guide links only this.
namespace quarvesto {

// The help topics, each opened from its own windows.
enum class HelpTopic {
  Overview,      // the launcher
  ExpenseNotes,  // the year menu and the note window
  Employees,     // the employee window
  Export,        // the export window
};

inline constexpr HelpTopic kHelpTopics[] = {HelpTopic::Overview, HelpTopic::ExpenseNotes, HelpTopic::Employees,
                                            HelpTopic::Export};

// A key of a working window as the help lists it: it presses the toolbar picture `button`.
struct HelpShortcut {
  const char* button;
  QKeyCombination keys;
  const char* action;
};

// Texts are UTF-8.
struct HelpText {
  const char* title;
  // Where the topic opens from, as the guide tells it.
  const char* openedFrom;
  std::span<const char* const> paragraphs;
  // The window whose keys the topic lists ("la schermata ..."), and its buttons.
  const char* shortcutWindow;
  std::span<const ui::Command> commands;
};

const HelpText& helpText(HelpTopic topic);
QString helpTitle(HelpTopic topic);
// The keys the topic lists, in the order of its list.
std::vector<HelpShortcut> helpShortcuts(HelpTopic topic);
// The paragraphs the help window shows: the topic's own, then its window's keys.
QStringList helpParagraphs(HelpTopic topic);
// The paragraphs one after the other, an empty line (CR LF CR LF) between two.
QString helpBody(HelpTopic topic);
// Keys as an Italian keyboard names them: "Ctrl+Maiusc+P", "Pag Giù".
QString keysText(QKeyCombination keys);

}  // namespace quarvesto
