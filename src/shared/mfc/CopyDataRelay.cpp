#include "shared/mfc/CopyDataRelay.h"

#include "shared/mfc/FrameMessages.h"

#include <algorithm>
#include <cstring>

namespace {
// The frame messages whose parameters are plain numbers.
constexpr int kRelayableMessages[] = {
    frame_messages::kEnsureRecentPlaceholder, frame_messages::kSetRecentFileCount,
    frame_messages::kLoadModuleMenu, frame_messages::kShowDynamicToolbar,
    frame_messages::kRequestNewProject};
} // namespace

std::optional<RelayedMessage> ParseRelayRecord(std::string_view record) {
    if (record.size() < kRelayHeaderSize)
        return std::nullopt;
    std::uint64_t message = 0;
    std::uint32_t blockLength = 0;
    std::memcpy(&message, record.data(), sizeof message);
    std::memcpy(&blockLength, record.data() + 8, sizeof blockLength);
    if (blockLength != 16 || record.size() != kRelayHeaderSize + blockLength)
        return std::nullopt;
    if (std::find(std::begin(kRelayableMessages), std::end(kRelayableMessages),
                  static_cast<std::int64_t>(message)) == std::end(kRelayableMessages))
        return std::nullopt;
    std::int64_t parameters[2];
    std::memcpy(parameters, record.data() + kRelayHeaderSize, sizeof parameters);
    return RelayedMessage{static_cast<int>(message), static_cast<std::intptr_t>(parameters[0]),
                          static_cast<std::intptr_t>(parameters[1])};
}

std::string MakeRelayRecord(int message, std::int64_t wParam, std::int64_t lParam) {
    std::string record(kRelayHeaderSize + 16, '\0');
    const auto number = static_cast<std::uint64_t>(message);
    const std::uint32_t blockLength = 16;
    std::memcpy(record.data(), &number, sizeof number);
    std::memcpy(record.data() + 8, &blockLength, sizeof blockLength);
    std::memcpy(record.data() + kRelayHeaderSize, &wParam, sizeof wParam);
    std::memcpy(record.data() + kRelayHeaderSize + 8, &lParam, sizeof lParam);
    return record;
}
