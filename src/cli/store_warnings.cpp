#include "store_warnings.hpp"

#include "core/text.hpp"

namespace quarvesto::cli {

std::string storeLoss(std::string_view value, std::size_t capacity) {
  const std::string trimmed = text::trim(value);
  // The code page takes one byte per character, so cutting characters here
  // cuts where the field cuts its bytes.
  const std::string kept = text::left(trimmed, capacity);
  const bool cut = kept.size() < trimmed.size();
  const bool replaced = text::fromCp1252(text::toCp1252(kept)) != kept;
  std::string loss;
  if (cut) loss = "tagliato a " + std::to_string(capacity) + " caratteri";
  if (replaced) loss += std::string(cut ? ", " : "") + "caratteri non rappresentabili sostituiti da ?";
  return loss;
}

}  // namespace quarvesto::cli
