/*
 * Answers the requests for the room list, the player's unclaimed orders and the achievements, and
 * passes purchase details on to the orders. Each handler turns service data into plain objects,
 * and the three that give lists build them with ListResult. AddListOperations enters them in the
 * table by operation name.
 */
#include "service/Text.h"
#include "service/api/Operations.h"

namespace service {
namespace {

DatabaseObject ListRooms(const Call& call) {
    // Page returns a span into this vector, so it needs a name and must live until ListResult has
    // packed the page.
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
    // What remains is what the player can still claim here, so credited orders go too.
    std::erase_if(orders, [](const Order& order) { return order.credited || order.store == Store::Coda; });
    return ListResult(orders, [&](const Order& order) {
        // The order's key finds the product. The channel is set for the reply, and nothing here
        // saves it to the table.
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
    // The player comes from the session and not from the arguments, so a caller cannot name
    // somebody else.
    call.context.orders.UseBuyInfo(call.arguments.GetString("provider"), call.player, call.Map("arguments"));
    return {};
}

DatabaseObject ListAchievements(const Call&) {
    return ListResult(Achievements::All(), [](const Achievement& achievement) {
        // Every achievement needs at least one step, because the reward and the goal shown are
        // those of the first.
        const AchievementStep& first = achievement.steps.front();
        // Five fields packed into one text, each ended by '~', the last one included. With 2 vips
        // in the first step and 3 steps in all, the text ends in "~2~1~3~". Their order is part of
        // the format.
        const QStringList fields{achievement.description, AmountText(first.chips),
                                 QString::number(first.vips), "1", QString::number(achievement.steps.size())};
        return DatabaseObject{{"id", achievement.id},
                              {"title", achievement.title},
                              {"description", fields.join('~') + '~'},
                              {"image", "achievements/" + achievement.id},
                              {"progressGoal", first.goals}};
    });
}

} // namespace

// Assigning by name replaces a handler already entered under the same one.
void AddListOperations(Operations& operations) {
    namespace operation = protocol::operation;
    operations[operation::ListRooms] = ListRooms;
    operations[operation::RefreshVault] = RefreshVault;
    operations[operation::UseBuyInfo] = UseBuyInfo;
    operations[operation::Achievements] = ListAchievements;
}

} // namespace service
