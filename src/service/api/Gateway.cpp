/*
 * Takes in new connections and turns each frame that arrives on one into a request, an answer and
 * a reply. OnFrame parses and dispatches: Join handles the one operation that gives the link away,
 * and Answer runs the rest inside a database transaction. Handlers report trouble by throwing, and
 * OnFrame turns that into a refusal carrying the request's id. The links live in a list whose
 * iterators serve as their handles.
 */
#include "service/api/Gateway.h"

#include "service/Frames.h"

namespace service {

using protocol::EncodeFrame;

void Gateway::Accept(std::unique_ptr<protocol::Link> accepted) {
    // Both callbacks keep this iterator. A std::list leaves it valid while other links come and
    // go, which a vector would not.
    const auto link = links.insert(links.end(), std::move(accepted));
    (*link)->received.Set(this, [this, link](const QByteArray& bytes) { OnFrame(link, bytes); });
    (*link)->closed.Set(this, [this, link] { links.erase(link); });
}

void Gateway::OnFrame(Links::iterator link, const QByteArray& bytes) {
    const auto request = ReadFrame<protocol::Request>(bytes);
    if (!request) {
        links.erase(link);
        return;
    }
    // Join may erase the list entry before something throws, so the refusal goes through a
    // reference taken now and tested at use, not through the iterator.
    const auto refuse = [&, target = core::Ref(link->get())](const QString& code, const QString& reason) {
        if (target)
            target->Send(EncodeFrame(protocol::Refusal{request->id, code, reason}));
    };
    try {
        if (request->operation == protocol::operation::JoinRoom)
            Join(link, *request);
        else
            (*link)->Send(EncodeFrame(protocol::Reply{request->id, Answer(*request)}));
    } catch (const Refused& refusal) {
        refuse(refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
        qWarning() << "Operation" << request->operation << "failed:" << error.what();
        refuse(protocol::error::InternalError, "The service could not do this");
    }
}

DatabaseObject Gateway::Answer(const protocol::Request& request) {
    return context.database.Transaction([&] {
        // Authenticate and Logout come before PlayerOf, since neither needs a valid session.
        if (request.operation == protocol::operation::Authenticate)
            return Authenticate(context, request.arguments);
        if (request.operation == protocol::operation::Logout) {
            context.profiles.EndSession(request.session);
            return DatabaseObject{};
        }
        const QString player = PlayerOf(request);
        const auto operation = operations.find(request.operation);
        if (operation == operations.end())
            throw Refused(protocol::error::InvalidArgument, "Unknown operation");
        return operation->second({context, player, request.arguments});
    });
}

void Gateway::Join(Links::iterator link, const protocol::Request& request) {
    const QString player = PlayerOf(request);
    const Call call{context, player, request.arguments};
    Room& room =
        context.rooms.Prepare({context, call.arguments.GetString("id"), call.arguments.GetString("type"),
                               call.arguments.GetBool("visible"), call.Map("roomData")},
                              player, call.Map("joinData"));
    // Prepare can throw, so the link leaves the list only after it has succeeded. From the erase
    // on, the iterator must not be used.
    std::unique_ptr<protocol::Link> joined = std::move(*link);
    links.erase(link);
    // The reply goes out before Admit, so the app reads it ahead of anything the room sends on
    // this link.
    joined->Send(EncodeFrame(protocol::Reply{request.id, {}}));
    context.rooms.Admit(room, player, std::move(joined));
}

QString Gateway::PlayerOf(const protocol::Request& request) const {
    const QString player = context.profiles.ReadToken(TokenKind::Session, request.session);
    if (player.isEmpty())
        throw Refused(protocol::error::InvalidAuth, "Not signed in");
    return player;
}

} // namespace service
