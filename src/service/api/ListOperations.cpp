#include "service/Text.h"
#include "service/api/Operations.h"

#include <span>

namespace service {
namespace {

constexpr int MaxStandings = 100;

template <class T>
std::span<const T> Page(const std::vector<T>& all, int start, int count) {
    const std::span rest = std::span(all).subspan(std::clamp<qsizetype>(start, 0, std::ssize(all)));
    return rest.first(std::clamp<qsizetype>(count, 0, std::ssize(rest)));
}

DatabaseObject ListRooms(const Call& call) {
    const auto rooms = call.context.rooms.List(call.arguments.GetString("type"), call.Map("criteria"));
    return ListResult(
        Page(rooms, call.arguments.GetInt("offset"), call.arguments.GetInt("limit")), [](const Room* room) {
            return DatabaseObject{
                {"id", room->Id()}, {"type", room->Type()}, {"data", protocol::Pack(room->Data())}};
        });
}

// Coda orders wait at the web service instead.
DatabaseObject RefreshVault(const Call& call) {
    std::vector<Order> orders = call.context.orders.OfPlayer(call.player);
    std::erase_if(orders, [](const Order& order) { return order.credited || order.store == Store::Coda; });
    return ListResult(orders, [&](const Order& order) {
        DatabaseObject product =
            call.context.records.LoadOrNew(protocol::table::PayVaultItems, order.itemKey);
        // An order stays claimable when its product has left the catalogue.
        if (order.store == Store::Facebook)
            product.Set("Channel", "FBC");
        return DatabaseObject{{"id", order.id},
                              {"itemKey", order.itemKey},
                              {"purchaseDate", order.paid},
                              {"properties", product}};
    });
}

DatabaseObject UseBuyInfo(const Call& call) {
    call.context.orders.UseBuyInfo(call.arguments.GetString("provider"), call.player, call.Map("arguments"));
    return {};
}

DatabaseObject ListAchievements(const Call&) {
    return ListResult(Achievements::All(), [](const Achievement& achievement) {
        const AchievementStep& first = achievement.steps.front();
        const QStringList fields{achievement.description, AmountText(first.chips),
                                 QString::number(first.vips), "1", QString::number(achievement.steps.size())};
        return DatabaseObject{{"id", achievement.id},
                              {"title", achievement.title},
                              {"description", fields.join('~') + '~'},
                              {"image", "achievements/" + achievement.id},
                              {"progressGoal", first.goals}};
    });
}

DatabaseObject PackStanding(const Standing& standing) {
    return {{"player", standing.player}, {"rank", standing.rank}, {"score", standing.score}};
}

std::optional<Standing> FindStanding(const Call& call, const QString& player) {
    return call.context.leaderboards.Find(call.arguments.GetString("group"),
                                          call.arguments.GetString("board"), player);
}

DatabaseObject StandingsFrom(const Call& call, qint64 origin) {
    const DatabaseObject& arguments = call.arguments;
    return ListResult(call.context.leaderboards.Range(arguments.GetString("group"),
                                                      arguments.GetString("board"),
                                                      origin + arguments.GetInt("start"),
                                                      std::min(arguments.GetInt("count"), MaxStandings)),
                      PackStanding);
}

DatabaseObject Top(const Call& call) {
    const QStringList filter = call.Texts("filter").mid(0, MaxStandings);
    if (filter.isEmpty())
        return StandingsFrom(call, 0);
    std::vector<Standing> standings;
    for (const QString& player : filter)
        if (const auto standing = FindStanding(call, player))
            standings.push_back(*standing);
    std::ranges::sort(standings, {}, &Standing::rank);
    return ListResult(Page(standings, call.arguments.GetInt("start"), call.arguments.GetInt("count")),
                      PackStanding);
}

DatabaseObject Neighbourhood(const Call& call) {
    const auto own = FindStanding(call, call.player);
    return own ? StandingsFrom(call, own->rank - 1) : DatabaseObject();
}

DatabaseObject SetScore(const Call& call) {
    if (!call.context.accounts.IsAdmin(call.player) ||
        call.arguments.GetString("board") != Leaderboards::CurrentBoard())
        throw Refused("Scores are made at the tables");
    call.context.leaderboards.SetScore(call.arguments.GetString("group"), call.player,
                                       call.arguments.GetInt64("score"));
    return PackStanding(FindStanding(call, call.player).value());
}

} // namespace

void AddListOperations(Operations& operations) {
    namespace operation = protocol::operation;
    operations[operation::ListRooms] = ListRooms;
    operations[operation::RefreshVault] = RefreshVault;
    operations[operation::UseBuyInfo] = UseBuyInfo;
    operations[operation::Achievements] = ListAchievements;
    operations[operation::LeaderboardTop] = Top;
    operations[operation::LeaderboardNeighbourhood] = Neighbourhood;
    operations[operation::LeaderboardSet] = SetScore;
}

} // namespace service
