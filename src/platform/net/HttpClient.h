#pragma once

// The platform's HTTP client. Requests and responses are those of protocol/Http.h.

#include "protocol/Transport.h"

namespace platform {

using protocol::Form;
using protocol::FormFile;
using protocol::HttpRequest;
using protocol::HttpResponse;
using protocol::TextMap;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Answers exactly once, later, whatever happens to the request, unless the owner has gone.
    virtual void Send(HttpRequest request, const core::Trackable* owner, protocol::HttpCallback onDone) = 0;
};

} // namespace platform
