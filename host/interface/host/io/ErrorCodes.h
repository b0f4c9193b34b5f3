#pragma once

// Result codes of the stand-in file system. 0 is success; failures share the
// host's file-system error range.

#include <cstdint>

namespace IO {

using ErrCode = std::int32_t;

constexpr ErrCode Ok = 0;
constexpr ErrCode ErrGeneral = static_cast<ErrCode>(0x81060001);
constexpr ErrCode ErrNotFound = static_cast<ErrCode>(0x81060002);
constexpr ErrCode ErrAccessDenied = static_cast<ErrCode>(0x81060003);
constexpr ErrCode ErrAlreadyExists = static_cast<ErrCode>(0x81060004);
constexpr ErrCode ErrNotAFolder = static_cast<ErrCode>(0x81060005);
constexpr ErrCode ErrNotAFile = static_cast<ErrCode>(0x81060006);
constexpr ErrCode ErrNotEmpty = static_cast<ErrCode>(0x81060007);
constexpr ErrCode ErrNotOpen = static_cast<ErrCode>(0x81060008);
constexpr ErrCode ErrAlreadyOpen = static_cast<ErrCode>(0x81060009);
constexpr ErrCode ErrReadFailed = static_cast<ErrCode>(0x8106000A);
constexpr ErrCode ErrWriteFailed = static_cast<ErrCode>(0x8106000B);
constexpr ErrCode ErrBadPosition = static_cast<ErrCode>(0x8106000C);
constexpr ErrCode ErrBadParameter = static_cast<ErrCode>(0x8106000D);
constexpr ErrCode ErrEmptyLocation = static_cast<ErrCode>(0x8106000E);
constexpr ErrCode ErrNoRoot = static_cast<ErrCode>(0x8106000F);
constexpr ErrCode ErrBadName = static_cast<ErrCode>(0x81060067);

/// Answers the result code for a C library error number (errno).
ErrCode ErrorFromErrno(int error);

}  // namespace IO
