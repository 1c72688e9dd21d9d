#include "store_warnings.hpp"

#include <algorithm>

#include "core/text.hpp"

namespace quarvesto::cli {

std::string storeLoss(std::string_view value, std::size_t capacity) {
  // Most values are plain ASCII that fits: nothing is lost, nothing to convert.
  const bool ascii =
      std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii && value.size() <= capacity) return {};
  const std::string trimmed = text::trim(value);
  // The code page takes one byte per character, so cutting characters here
  // cuts where the field cuts its bytes.
  const std::string kept = text::left(trimmed, capacity);
  const bool cut = kept.size() < trimmed.size();
  const bool replaced = text::fromCp1252(text::toCp1252(kept)) != kept;
  std::string loss;
  if (cut) loss = "tagliato a " + std::to_string(capacity) + (capacity == 1 ? " carattere" : " caratteri");
  if (replaced) loss += std::string(cut ? ", " : "") + "caratteri non rappresentabili sostituiti da ?";
  return loss;
}

}  // namespace quarvesto::cli
