// Field encryption through crypto::encryption next to the bare EVP calls on
// the same data: the difference is the cost of the stored formats (key text
// decoding, hex, checks) on top of the cipher itself.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <vector>

#include "crypto/encryption.hpp"
#include "helpers/text_codecs.hpp"
#include "helpers/ids.hpp"

namespace {

// There are 10,000 fields of 2048 bytes each, so each iteration handles about 20 MB.
constexpr int field_count = 10'000;
constexpr std::size_t field_size = 2048;

const std::vector<std::string>& fields() {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> made;
    // Field i is 2048 copies of one letter, cycling from a to z.
    for (int i = 0; i < field_count; ++i) made.emplace_back(field_size, static_cast<char>('a' + i % 26));
    return made;
  }();
  return values;
}

const std::string& key_text() {
  // The key is generated once and shared by all four benchmarks.
  static const std::string text = crypto::encryption::generate_user_encryption_key("bench-user");
  return text;
}

std::vector<unsigned char> raw_key() {
  // The key text is decoded from base64 and the 32 bytes at offset 64 are kept, the key length
  // that EVP_aes_256_cbc requires. value() throws if decoding fails.
  auto bytes = helpers::text_codecs::decode_base64(key_text()).value();
  return {bytes.begin() + 64, bytes.begin() + 96};
}

std::vector<unsigned char> bare_encrypt(EVP_CIPHER_CTX* context, const unsigned char* key, const std::string& value) {
  unsigned char iv[16];
  // Each call draws a fresh random 16-byte IV.
  helpers::secure_random_bytes(iv, sizeof iv);
  // CBC padding adds at most one 16-byte block. For a 2048-byte field, Update writes 2048 bytes,
  // Final writes a full padding block of 16, and the vector is resized to 2064.
  std::vector<unsigned char> out(value.size() + 16);
  int written = 0, final_written = 0;
  // One context serves every field, because each Init call resets it.
  EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key, iv);
  EVP_EncryptUpdate(context, out.data(), &written, reinterpret_cast<const unsigned char*>(value.data()),
                    static_cast<int>(value.size()));
  EVP_EncryptFinal_ex(context, out.data() + written, &final_written);
  out.resize(static_cast<std::size_t>(written + final_written));
  return out;
}

void BM_EncryptFields(benchmark::State& state) {
  const auto& values = fields();
  for (auto _ : state) {
    for (const auto& value : values) benchmark::DoNotOptimize(crypto::encryption::encrypt_data_with_user_key(value, key_text()));
  }
  // The items counter counts fields, so the encrypt and decrypt results can be compared per field.
  state.SetItemsProcessed(state.iterations() * field_count);
}

void BM_BareEvpEncrypt(benchmark::State& state) {
  const auto key = raw_key();
  const auto& values = fields();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  for (auto _ : state) {
    for (const auto& value : values) benchmark::DoNotOptimize(bare_encrypt(context, key.data(), value));
  }
  EVP_CIPHER_CTX_free(context);
  state.SetItemsProcessed(state.iterations() * field_count);
}

void BM_DecryptFields(benchmark::State& state) {
  std::vector<std::string> stored;
  // The stored texts are encrypted before the timed loop, so only decryption is measured.
  for (const auto& value : fields()) stored.push_back(*crypto::encryption::encrypt_data_with_user_key(value, key_text()));
  for (auto _ : state) {
    for (const auto& text : stored) benchmark::DoNotOptimize(crypto::encryption::decrypt_data_with_user_key(text, key_text()));
  }
  state.SetItemsProcessed(state.iterations() * field_count);
}

void BM_BareEvpDecrypt(benchmark::State& state) {
  const auto key = raw_key();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  unsigned char iv[16] = {};
  std::vector<std::vector<unsigned char>> stored;
  for (const auto& value : fields()) stored.push_back(bare_encrypt(context, key.data(), value));
  for (auto _ : state) {
    for (const auto& cipher : stored) {
      // The buffer is sized to the ciphertext, which decryption never exceeds; after Final a
      // 2064-byte cipher is trimmed back to 2048.
      std::string plain(cipher.size(), '\0');
      auto* out = reinterpret_cast<unsigned char*>(plain.data());
      int written = 0, final_written = 0;
      EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv);
      EVP_DecryptUpdate(context, out, &written, cipher.data(), static_cast<int>(cipher.size()));
      EVP_DecryptFinal_ex(context, out + written, &final_written);
      plain.resize(static_cast<std::size_t>(written + final_written));
      benchmark::DoNotOptimize(plain);
    }
  }
  EVP_CIPHER_CTX_free(context);
  state.SetItemsProcessed(state.iterations() * field_count);
}

}  // namespace

// All four benchmarks report in milliseconds, since one iteration covers all 10,000 fields.
BENCHMARK(BM_EncryptFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEvpEncrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEvpDecrypt)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
