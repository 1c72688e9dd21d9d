#pragma once

#include <cstddef>

// What the four arrows of the note and employee windows do.
namespace quarvesto::record_browsing {

enum class Button { First, Previous, Next, Last };

struct Step {
  enum class Kind {
    EmptyArchive,  // the archive has no record: say so
    Show,          // show `record`
    Stay,          // at an end of the archive: nothing happens
  };
  Kind kind;
  std::size_t record = 0;
};

// `count` records in the archive; `position` is the record on screen, 0 for a
// record not stored yet.
Step step(Button button, std::size_t count, std::size_t position);

}  // namespace quarvesto::record_browsing
