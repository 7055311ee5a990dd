/*
 * Hashes bytes with OpenSSL and spells the digest out as text.
 */
#include "engine/core/digest.h"

#include <openssl/evp.h>

#include <array>

namespace taviq {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half goes first, so the byte 0x3f becomes "3f" and 0x05 keeps its leading zero.
    text.push_back(kDigits[digest[i] >> 4]);
    text.push_back(kDigits[digest[i] & 0xf]);
  }
  return text;
}

}  // namespace taviq
