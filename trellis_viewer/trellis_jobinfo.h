// The job information file of a backup folder and its password
// (trellis_jobinfo.cpp). Internal to libtrellis-vesk.
#pragma once

#include <cstddef>
#include <string>

namespace orvex::trellis {

constexpr size_t kJobIdLen = 36;
constexpr size_t kMaxSignature = 4095; // signature characters kept
constexpr size_t kMaxPassword = 1023;  // password bytes kept

// 0 with the 36-character job id, -1 when absent or of another length.
int get_job_id(const std::string &text, std::string &job_id);
// 0 with the signature (empty: none), -1 when malformed.
int get_signature(const std::string &text, std::string &signature);
// Standard base64; see the definition for the exact rules. Returns the
// decoded length; `dst` NUL-terminated when there is room.
size_t b64_Decode_Ex(const char *src, size_t src_len, unsigned char *dst, size_t dst_size);
// 0 when `password` verifies against `signature` for `job_id`, else -1.
int check_password(const std::string &job_id, const std::string &signature, const std::string &password);
// 32 bytes of the password repeated (the tvt vault key); the password must
// not be empty.
void make_32bits_key(const char *password, unsigned char key[32]);

} // namespace orvex::trellis
