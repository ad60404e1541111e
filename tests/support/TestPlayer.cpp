/*
 * Turns the client's callbacks into plain calls that return a value or throw. Await lets time pass
 * until the callback has run, and Require turns an error code into an exception. The player's
 * constructor goes through configuration, profile, session and game client in that order, since
 * each step uses what an earlier one brought. Join then gives a TestSeat, which keeps every
 * message from the moment it is made and hands them out by type.
 */
#include "support/TestPlayer.h"

#include "core/Clock.h"
#include "protocol/Secrets.h"

namespace support {
namespace {

// The value means something only when the error code is empty, so it is moved out after that
// check.
template <class T>
T Require(Outcome<T> outcome) {
    if (!outcome.error.code.isEmpty())
        throw std::runtime_error(outcome.error.code.toStdString());
    return std::move(outcome.value);
}

// The player's id is signed but is not part of the token: for "gp7" at time 1000 the signed text
// is "1000:gp7", and the token is "1000:" with the signature after it. The time is read once, so
// that both places agree.
QString SignedToken(const platform::RemoteConfig& config, const QString& player) {
    const QString time = QString::number(core::UtcNow().toSecsSinceEpoch());
    return time + ':' +
           protocol::Sign(QByteArray::fromBase64(config.GetString("appauth").toLatin1()),
                          time + ':' + player);
}

} // namespace

TestSeat::TestSeat(std::shared_ptr<platform::Connection> joined, Wait wait)
    : connection(std::move(joined)), wait(std::move(wait)) {
    connection->messageReceived.Add(
        this, [this](const protocol::Message& message) { messages.push_back(message); });
}

protocol::Message TestSeat::Next(const QString& type) {
    // Each type has its own position, starting at 0. With A, B, A in the list, Next(A) gives index
    // 0, Next(B) index 1 and the second Next(A) index 2. Positions count from the start of
    // `messages`, so nothing may be removed from it between calls.
    std::size_t& position = taken[type];
    const auto arrived = [&] {
        while (position < messages.size() && messages[position].Type() != type)
            ++position;
        return position < messages.size();
    };
    if (!wait(arrived))
        throw std::runtime_error("no message of type " + type.toStdString());
    return messages[position++];
}

// Does not move the positions that Next keeps, so a message listed here can still be handed out
// there.
std::vector<protocol::Message> TestSeat::All(const QString& type) const {
    std::vector<protocol::Message> found;
    std::ranges::copy_if(messages, std::back_inserter(found),
                         [&](const auto& message) { return message.Type() == type; });
    return found;
}

std::vector<Heard> TestSeat::All(const protocol::MessageSpec& spec) const {
    std::vector<Heard> found;
    for (const protocol::Message& message : messages)
        if (Is(spec, message))
            found.emplace_back(spec, message);
    return found;
}

const protocol::MessageSpec& TestSeat::AnswerTo(const protocol::MessageSpec& request) {
    // A request and its answer share a type, so the direction is tested as well; otherwise the
    // request's own declaration could be returned.
    for (const protocol::MessageSpec* answer : protocol::rewards::All)
        if (answer->direction == protocol::ToTable && answer->type == request.type)
            return *answer;
    throw std::logic_error("the reward room declares no answer to \"" + std::string(request.type) + '"');
}

// `network` is built from `deviceKey`, so that member has to stay declared before it.
TestPlayer::TestPlayer(std::shared_ptr<protocol::Transport> transport, Wait waitUntil, const QString& name,
                       const QString& provider)
    : wait(std::move(waitUntil)), deviceKey(protocol::MakeSecret()),
      network(std::move(transport), deviceKey) {
    platform::RemoteConfig& config = network.Config();
    // Has to end before the token is signed and the game client asked for, as both read their keys
    // from this configuration.
    Require(Await<>([&](auto done) { config.FetchAndActivate(done); }));
    const platform::LocalProfile profile = Require(
        Await<platform::LocalProfile>([&](auto done) { network.Profiles().Create(provider, name, done); }));
    session = Require(Await<platform::ProfileSession>(
        [&](auto done) { network.Profiles().SignIn(provider, profile.id, done); }));
    id = provider + profile.id;
    // "fb" proves who the player is with the session's access token; any other provider sends the
    // id with a signed token.
    const protocol::TextMap arguments =
        provider == "fb" ? protocol::TextMap{{"accessToken", session.accessToken}}
                         : protocol::TextMap{{"userId", id}, {"auth", SignedToken(config, id)}};
    client = Require(Await<std::shared_ptr<platform::GameClient>>([&](auto done) {
        network.Game().Authenticate(config.GetString("ioappid"), config.GetString("appcon" + provider),
                                    arguments, done);
    }));
}

std::vector<protocol::DatabaseObject> TestPlayer::Load(const QString& table, const QStringList& keys) {
    return Require(Await<platform::PlayerDatabase::Records>(
        [&](auto done) { client->GetDatabase().LoadKeys(table, keys, done); }));
}

protocol::HttpResponse TestPlayer::Post(const QString& path, const protocol::TextMap& fields) {
    return Fetch(protocol::HttpRequest::Post(network.BaseUrl() + path, {fields}));
}

// Every response counts as success, so no Require is needed and the caller judges what came back.
// `owner` outlives the wait, because Await returns only once the response is there or throws.
protocol::HttpResponse TestPlayer::Fetch(const protocol::HttpRequest& request) {
    const core::Trackable owner;
    return Await<protocol::HttpResponse>([&](auto done) {
               network.Http().Send(request, &owner, [done](const auto& response) { done.Succeed(response); });
           })
        .value;
}

std::unique_ptr<TestSeat> TestPlayer::Join(const QString& roomId, const QString& roomType,
                                           const protocol::TextMap& roomData,
                                           const protocol::TextMap& joinData) {
    // The seat must listen from inside the join's callback, or it would miss the first messages.
    std::unique_ptr<TestSeat> seat;
    Require(Await<>([&](const platform::Callbacks<>& done) {
        client->GetMultiplayer().CreateJoinRoom(
            {roomId, roomType, !roomId.isEmpty(), roomData, joinData},
            done.From<std::shared_ptr<platform::Connection>>(
                [&](const auto& connection) { seat = std::make_unique<TestSeat>(connection, wait); }));
    }));
    return seat;
}

} // namespace support
