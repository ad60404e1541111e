#pragma once

// The messages that go beside the game and are the same at every table: chat, emoji, friend requests, the
// latency probe, and the administrators' events and suspensions.

#include "service/tables/TableRoom.h"

namespace service {

struct Talk {
    const TableReach& context;
    TableRoom& table;
    Member& member;
    const protocol::Fields& message;
};

// With the declaration of the message that each handles.
const std::vector<std::pair<const protocol::MessageSpec*, void (*)(const Talk&)>>& TalkHandlers();

// For a player who comes to a table; absent when no event is running.
std::optional<Message> RunningEventMessage(const TableReach& context, const protocol::MessageSpec& spec);

} // namespace service
