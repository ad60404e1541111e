#pragma once

// Serves the links that are not in a room: it answers their requests, and hands a link that joins to its
// room.

#include "protocol/Wire.h"
#include "service/api/Operations.h"

#include <list>

namespace service {

class Gateway : private core::Trackable {
public:
    Gateway(Context& context, const Operations& operations) : context(context), operations(operations) {}

    void Accept(std::unique_ptr<protocol::Link> link);

private:
    using Links = std::list<std::unique_ptr<protocol::Link>>;

    void OnFrame(Links::iterator link, const QByteArray& bytes);
    DatabaseObject Answer(const protocol::Request& request);
    void Join(Links::iterator link, const protocol::Request& request);
    QString PlayerOf(const protocol::Request& request) const;

    Context& context;
    const Operations& operations;
    Links links;
};

} // namespace service
