/*
 * Runs the record round trip on TSchedaDipendente with each input.
 */
#include "record_round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarvesto::fuzz::checkRecordRoundTrip<quarvesto::TSchedaDipendente>(data, size);
  return 0;
}
