#include "service/tables/HighLowRoom.h"
#include "service/tables/RandomTable.h"

namespace service {
namespace {

class HighLowAtRandom : public RandomTable {
protected:
    void OnPersonHears(Person& person, const Message& message) override {
        if (message.Type() != "turn" || message.GetString(2) != person.guest.Id() || !random.Chance(0.9))
            return;
        QStringList options = message.GetString(7).split('~', Qt::SkipEmptyParts);
        // Now and then an option that is not offered, or two answers to one turn.
        person.guest->Send("bet", random.Int(0, 7));
        person.guest->Send("bet", options.at(random.Int(0, int(options.size()) - 1)).toInt());
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        if (type == "fin") {
            houseTake += message.GetDouble(0);
        } else if (type == "spl") {
            ++splits;
            houseTake += message.GetDouble(5);
        } else if (type == "opn") {
            ++results[message.GetBool(11) + 2 * message.GetBool(13)];
            exterminators += message.GetBool(12);
            EXPECT_NE(message.GetInt(14), message.GetInt(15)) << message;
        } else if (type == "res") {
            // What the pot carries over is the house's until somebody wins it.
            const auto* room = dynamic_cast<const HighLowRoom*>(context.rooms.Find(roomId));
            houseTake += double(room->CarriedPot()) - carried;
            carried = double(room->CarriedPot());
        }
    }

    double carried = 0;
    int splits = 0;
    int exterminators = 0;
    std::array<int, 3> results{};
};

TEST_F(HighLowAtRandom, KeepsItsChipsAcrossCarriedPots) {
    UseTable("highlow", "HighLow");
    PlayRounds({1, 2, 3, 4, 5, 6, 7}, {"bet", "cash", "init"},
               {{"init", "iidd(iiissbidd)*"},
                {"entr", "iiissiii"},
                {"left", "iis"},
                {"sit", "biiissiiidd|bs"},
                {"stnd", "biiisisd"},
                {"nosit", ""},
                {"novip", ""},
                {"nochip", ""},
                {"reb", "i"},
                {"buy", "bisdd"},
                {"cash", "bisddd|bdbd"},
                {"wpl", ""},
                {"res", "b"},
                {"exp", "(isd)+"},
                {"pts", "(ii)+"},
                {"cnt", "bi"},
                {"rnd", ""},
                {"bli", "d(iisdd)+d"},
                {"turn", "iisdfiiss"},
                {"bet", "iisdiddb"},
                {"pas", "iisddddi"},
                {"opn", "iisidddddddbbbiii"},
                {"wsp", "bi"},
                {"spl", "iisddd"},
                {"fin", "d"}});
#ifdef NDEBUG
    // The sanitizers' shorter run seldom sees a win empty the pot.
    EXPECT_GT(exterminators, 0);
#endif
    EXPECT_GT(splits, 0);
    EXPECT_THAT(results, testing::Each(testing::Gt(0)));
}

} // namespace
} // namespace service
