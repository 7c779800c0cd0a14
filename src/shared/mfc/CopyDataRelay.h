#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Another process may hand the main frame one of its messages: a record of
// the message number (8 bytes), the length of the data block (4 bytes) and
// the block, all in this machine's byte order. Only a 16-byte block (the two
// message parameters) is taken.
struct RelayedMessage {
    int message = 0;
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

inline constexpr std::size_t kRelayHeaderSize = 12;

// The message of a whole record; none when the block is not 16 bytes long,
// the record holds more or less than its block, or the message's parameters
// could be addresses, which mean nothing in this process.
std::optional<RelayedMessage> ParseRelayRecord(std::string_view record);

// The record that relays the message.
std::string MakeRelayRecord(int message, std::int64_t wParam, std::int64_t lParam);
