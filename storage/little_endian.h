// Integers and doubles as little-endian bytes, whatever the machine's own order.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace little_endian {

template <typename T>
void put(unsigned char* at, T value) {
  using U = std::make_unsigned_t<T>;
  auto bits = static_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    at[i] = static_cast<unsigned char>(bits & 0xFF);
    bits = static_cast<U>(bits >> 8);
  }
}

template <typename T>
T get(const unsigned char* at) {
  using U = std::make_unsigned_t<T>;
  U bits = 0;
  for (std::size_t i = sizeof(T); i-- > 0;)
    bits = static_cast<U>(bits << 8 | at[i]);
  return static_cast<T>(bits);
}

inline void putDouble(unsigned char* at, double value) {
  put(at, std::bit_cast<std::uint64_t>(value));
}

inline double getDouble(const unsigned char* at) {
  return std::bit_cast<double>(get<std::uint64_t>(at));
}

}  // namespace little_endian
