#pragma once

// The one gate through which an app's frames enter the service.

#include "core/Log.h"
#include "protocol/Wire.h"

#include <optional>

namespace service {

// Nothing when the frame is oversized, malformed or of another kind; its connection is then to be closed.
template <class Kind>
std::optional<Kind> ReadFrame(const QByteArray& bytes) {
    try {
        if (bytes.size() > protocol::MaxFrameBytes)
            throw protocol::MalformedMessage("oversized frame");
        protocol::Frame frame = protocol::DecodeFrame(bytes);
        if (!std::holds_alternative<Kind>(frame))
            throw protocol::MalformedMessage("unexpected kind of frame");
        return std::get<Kind>(std::move(frame));
    } catch (const protocol::MalformedMessage& error) {
        core::LogError() << "Closing a connection:" << error.what();
        return std::nullopt;
    }
}

} // namespace service
