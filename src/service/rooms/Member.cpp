/*
 * Sends messages over a member's link while there is one, and paces chat.
 */
#include "service/rooms/Member.h"

#include "core/Clock.h"
#include "protocol/Wire.h"

namespace service {

void Member::Send(const Message& message) const {
    if (link)
        link->Send(protocol::EncodeFrame(message));
}

void Member::SendFrame(const QByteArray& frame) const {
    if (link)
        link->Send(frame);
}

bool Member::TakeChatTurn() {
    const double now = core::Clock::Current().Now();
    // A refused line leaves lastChat alone: of lines at 0, 2 and 3 seconds, the first and third
    // pass.
    if (lastChat && now - *lastChat < ChatIntervalSeconds)
        return false;
    lastChat = now;
    return true;
}

} // namespace service
