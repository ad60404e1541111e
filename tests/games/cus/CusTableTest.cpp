// What single messages do to the table, with the test playing the room's part.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/DateUtil.h"
#include "app/util/Util.h"
#include "games/cus/CusController.h"
#include "games/table/TableScript.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Cus.h"
#include "rules/Notation.h"
#include "table/base/SharedSettings.h"

using namespace games;
using namespace games::cus;

using namespace protocol::literals;
namespace wire = protocol::cus;

namespace {

QString Text(std::string_view cards) {
    return QString::fromStdString(rules::CardUtilRm::EncodeCard(rules::CardsOf(cards)));
}

struct CusTable : TableScript<CusController> {
    CusTable() { ownSit = 1; }

    void Open() {
        OpenScene("SceneCus", {.roomid = "227051",
                               .game = "Cus",
                               .status = "Free",
                               .region = "Macau",
                               .level = 0,
                               .max = 4,
                               .buyIns = {{app::EnumGameType::Cus, 100'000}}});
    }

    void Init(const QString& onTable, int cardsEach) {
        Message init =
            protocol::Begin<wire::State>("version"_f = 1500, "dealer"_f = 0, "own id"_f = 1,
                                         "balance"_f = 900'000.0, "cards on the table"_f = onTable, 0.0);
        for (const int sit : {2, 3})
            protocol::AddRecord<wire::State>(init, "seat"_f = sit, "id"_f = sit, "avatar"_f = 3,
                                             "conId"_f = IdOf(sit), "name"_f = QString("Budi"),
                                             "VIP"_f = false, "level"_f = 2, "stack"_f = 100'000.0,
                                             "stake"_f = 20'000.0, "cards"_f = cardsEach);
        wire::State.Check(init);
        Tell(init, 0.5);
    }

    void Join(int sit) {
        Tell(protocol::Build<wire::Joined>(true, "id"_f = sit, "seat"_f = sit, 0, "conId"_f = IdOf(sit),
                                           "name"_f = QString("Sari"), "avatar"_f = 12, "VIP"_f = 0,
                                           "level"_f = 3, "stack"_f = 100'000.0, "balance"_f = 900'000.0),
             1);
    }

    void Deal(const char* own) {
        Message blinds = protocol::Begin<wire::Blinds>(0.0f, "blind"_f = 20'000.0);
        for (const int sit : {1, 2, 3})
            protocol::AddRecord<wire::Blinds>(blinds, "seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit),
                                              "stack"_f = 80'000.0);
        wire::Blinds.Check(blinds);
        Tell(blinds, 0.05);
        Tell(
            protocol::Build<wire::Hand>("seat"_f = 1, "id"_f = 1, "conId"_f = IdOf(1), "cards"_f = Text(own)),
            6);
    }

    // The player on seat 1 of a table with two others, and nothing sent yet.
    void Seated() {
        Open();
        Init({}, 0);
        Join(1);
        Sent();
    }
    // The stands sent since the last look.
    long Stands() {
        const auto sent = Sent();
        return std::ranges::count(sent, QString("stnd"), &Message::Type);
    }

    static int Cards(const PosCardRm& row) { return row.Count(); }
    static int OnSeats() {
        int cards = 0;
        for (const int sit : sitAvailable)
            cards += Game().layout->Seat(sit).posCard->Count();
        return cards;
    }
};

} // namespace

// The room's own message of a member's coming in puts them on the chat's list of those present.
TEST_F(CusTable, AMemberWhoComesInIsListedInTheChat) {
    Open();
    Tell(protocol::Build<wire::Entered>(0, 0, "id"_f = 7, "conId"_f = "fb7", "name"_f = "Wati",
                                        "avatar"_f = 4),
         0.5);
    // The chat's rules have been agreed to: an app that an earlier test wired leaves its way of asking for
    // them behind, and the list would wait, hidden, for an answer that may come late or never.
    platform::Settings::SetInt(table::ChatConsentSetting, 1);
    TapId("toggleChat");
    EXPECT_TRUE(AdvanceUntil([this] { return TextsOf("userNameText").contains("Wati"); }, 5));
}

// The room tells one who comes in of the event that is running, in a message of this table's own.
TEST_F(CusTable, TheRunningEventIsShownToOneWhoComesIn) {
    Open();
    Tell(protocol::Build<wire::RunningEvent>(true, "name"_f = "Double XP",
                                             "end"_f = app::DateUtil::Print(core::UtcNow().addSecs(3600))),
         0.5);
    EXPECT_TRUE(Sees("Double XP"));
}

// This table has no admin line in its chat.
TEST_F(CusTable, AnAdminLineIsNotPinned) {
    Open();
    Tell(protocol::Build<protocol::common::AdminChat>("text"_f = "Server restarts soon"), 0.5);
    TapId("toggleChat");
    Settle();
    EXPECT_FALSE(Sees("Server restarts soon"));
}

// A second state used to lay its hands and piles over those of the first. The seats' card counts show only
// where they showed before it: not on joining, but again after a second state.
TEST_F(CusTable, ASecondStateReplacesWhatTheFirstLaid) {
    Open();
    for (int again = 0; again < 2; ++again) {
        Init(Text("4d 4s"), 9);
        EXPECT_EQ(OnSeats(), 18);
        EXPECT_EQ(TextsOf("cardCountText").size(), again == 0 ? 0 : 2);
        EXPECT_EQ(Cards(*Game().layout->posTableCards[1]), 2);
        EXPECT_EQ(Cards(*Game().layout->deck->posShuffleCenter), 52 - 20);
        EXPECT_EQ(Game().cards->TurnTarget().targets.value_or(rules::Cards{}).size(), 0u);
    }
    Init({}, 0);
    EXPECT_EQ(OnSeats() + Cards(*Game().layout->posTableCards[1]), 0);
}

// Each stand is asked for until the room has answered; then the standing bar is up and no stand goes out.
TEST_F(CusTable, NoStandIsAskedForWhileTheStandingBarShows) {
    Seated();
    for (int asked = 0; asked < 2; ++asked) {
        Game().PlayerStand(false);
        Advance(0.2);
        EXPECT_EQ(Stands(), 1);
    }
    Tell(protocol::Build<wire::Standing>(), 0.5);
    Game().PlayerStand(false);
    Game().PlayerStand(true);
    Advance(1);
    EXPECT_EQ(Stands(), 0);
    EXPECT_FALSE(Sees(app::SingletonLanguange::Get("Confirm008")));
}

// The leave-table menu's stand and exit ask nothing more: the stand is sent, and for the exit the lobby
// follows.
TEST_F(CusTable, TheLeaveMenusStandAndExitSendTheStandAndAskNothing) {
    for (const char* choice : {"BERDIRI", "KELUARKEMENU"}) {
        SCOPED_TRACE(choice);
        Seated();
        Game().OnHomeClicked();
        Advance(0.5);
        TapText(app::SingletonLanguange::Get(choice));
        Advance(0.5);
        EXPECT_EQ(Stands(), 1);
        for (const char* key : {"Confirm008", "Confirm023", "Confirm025"})
            EXPECT_FALSE(Sees(app::SingletonLanguange::Get(key))) << key;
    }
}

// The table's own way out asks first, and then goes: the room learns of it from the closed connection, and
// no stand is asked for on the way out.
TEST_F(CusTable, LeavingFromASeatAsksAndAsksForNoStand) {
    Seated();
    Game().AskToLeave();
    Advance(0.5);
    ASSERT_TRUE(Sees(app::SingletonLanguange::Get("Confirm025")));
    TapText("OK");
    Advance(0.5);
    EXPECT_FALSE(Sees(app::SingletonLanguange::Get("Confirm025")));
    EXPECT_EQ(Stands(), 0);
}

// A deal or a play that finds fewer cards in a row than it needs places those that it finds.
TEST_F(CusTable, ShortRowsAreSkippedOrPlacedAsFarAsTheyGo) {
    Open();
    Init({}, 0);
    Join(1);
    Deal("3d 4c 5d 6d 7d 8c 9d Tc Jd Qc Kd Ad 2s");
    ASSERT_EQ(Cards(*Game().layout->posTurn), 13);

    // Seat 2 plays five cards with three left in its row.
    PosCardRm& row = *Game().layout->Seat(2).posCard;
    while (row.Count() > 3)
        row.TopCard()->ParentCardSlot->RemoveCard(*row.TopCard());
    Tell(protocol::Build<wire::Move>("seat"_f = 2, "id"_f = 2, "conId"_f = IdOf(2), "move"_f = 2,
                                     "cards"_f = Text("5h 6h 7h 8h 9h")),
         1);
    EXPECT_EQ(Cards(*Game().layout->posTableCards[1]), 3);
    EXPECT_EQ(row.Count(), 0);

    // A hand that arrives for a row already emptied is not fanned.
    Tell(protocol::Build<wire::NewRound>("new round"_f = false), 3);
    Tell(
        protocol::Build<wire::Hand>("seat"_f = 1, "id"_f = 1, "conId"_f = IdOf(1), "cards"_f = Text("3d 4c")),
        3);
    EXPECT_EQ(Cards(*Game().layout->posTurn), 0);
}

TEST_F(CusTable, SeatMessagesForNoSeatAreDroppedAlone) {
    Open();
    Init({}, 0);
    for (const int sit : {0, 5, -1}) {
        Tell(protocol::Build<wire::Joined>(true, "id"_f = sit, "seat"_f = sit, 0, "conId"_f = QString("x"),
                                           "name"_f = QString("Eve"), "avatar"_f = 1, "VIP"_f = 0,
                                           "level"_f = 1, "stack"_f = 1000.0, "balance"_f = 1000.0));
        Tell(protocol::Build<wire::Kicked>("seat"_f = sit, "conId"_f = IdOf(2), "stack"_f = 0.0,
                                           "balance"_f = 0.0));
    }
    EXPECT_TRUE(Seat(2).HasPlayer() && Seat(3).HasPlayer());
    EXPECT_FALSE(Seat(1).HasPlayer() || Seat(4).HasPlayer());
}

// Departures run through the seat flow: one for a seat that somebody else holds leaves it alone, another
// player's gives its cards back to the deck, and the player's own gives up the hand and the balance comes
// home.
TEST_F(CusTable, ADepartureEmptiesOnlyTheLeaversSeat) {
    Open();
    Init({}, 3);
    Join(1);
    Deal("3d 3s 5d 6d 7d 8c 9d Tc Jd Qc Kd Ad 2s");
    ASSERT_EQ(Cards(*Game().layout->posTurn), 13);
    const auto left = [&](int id, int seat, int of) {
        return protocol::Build<wire::Left>("id"_f = id, "seat"_f = seat, "conId"_f = IdOf(of),
                                           "stack"_f = 0.0, "balance"_f = 0.0);
    };
    Tell(left(2, 2, 3), 0.5);
    EXPECT_TRUE(Seat(2).HasPlayer());
    Tell(left(2, 2, 2), 0.5);
    EXPECT_FALSE(Seat(2).HasPlayer());
    EXPECT_EQ(Cards(*Game().layout->Seat(2).posCard), 0);
    EXPECT_TRUE(Seat(3).HasPlayer());
    // Another player's kick may tell only the seat and the conId.
    Tell(Message(wire::Kicked.Type(), 3, IdOf(3)), 0.5);
    EXPECT_FALSE(Seat(3).HasPlayer());

    Tell(protocol::Build<wire::Kicked>("seat"_f = 1, "conId"_f = IdOf(1), "stack"_f = 0.0,
                                       "balance"_f = 950'000.0),
         3);
    EXPECT_FALSE(Seat(1).HasPlayer());
    EXPECT_EQ(Cards(*Game().layout->posTurn), 0);
    EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
    EXPECT_EQ(app::User::Instance->chips, 950'000);
}

TEST_F(CusTable, ASecondCountdownInARowIsIgnored) {
    Open();
    Init({}, 0);
    Tell(protocol::Build<wire::Count>(true, "seconds"_f = 5), 2);
    const QString shown = TextOf("tableText");
    ASSERT_FALSE(shown.isEmpty());
    Tell(protocol::Build<wire::Count>(true, "seconds"_f = 9), 0.1);
    EXPECT_EQ(TextOf("tableText"), shown);
}

// After a stall the room's payout, its end and the next countdown may come together: the payout ends there,
// with every seat showing the chips that it gives them and no loser's chips flying over the cleared table.
TEST_F(CusTable, ACountdownCutsAPayoutShortAndEverySeatShowsWhatItGave) {
    Open();
    Init({}, 0);
    Join(1);
    Deal("3D 4D 5D");
    Message win = protocol::Begin<wire::Won>("seat"_f = 1, "id"_f = 1, "conId"_f = IdOf(1),
                                             "blind back"_f = 20'000.0, "stack"_f = 100'000.0);
    for (const auto& [sit, winnerAfter] : {std::pair{2, 140'000.0}, {3, 180'000.0}})
        protocol::AddRecord<wire::Won>(
            win, "seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit), "carried"_f = 40'000.0,
            "stack"_f = 60'000.0, "winner's stack"_f = winnerAfter, "paid"_f = 20'000.0, "loss"_f = 40'000.0);
    protocol::AddTail<wire::Won>(win, "gain"_f = 80'000.0);
    Tell(win, 0);
    Tell(protocol::Build<wire::Finished>(), 0);
    Tell(protocol::Build<wire::Count>(true, "seconds"_f = 5), 0.1);
    const auto chips = [](double amount) { return "$" + app::Util::FormatNumber(amount, 0); };
    EXPECT_EQ(Seat(1).playerChips->Text(), chips(180'000));
    for (int step = 0; step < 40; ++step) {
        Advance(0.1);
        for (const int sit : {2, 3})
            ASSERT_EQ(Game().layout->Seat(sit).posChip->Count(), 0) << "seat " << sit << " at step " << step;
    }
    for (const auto& [sit, after] : {std::pair{1, 180'000.0}, {2, 60'000.0}, {3, 60'000.0}})
        EXPECT_EQ(Seat(sit).playerChips->Text(), chips(after)) << "seat " << sit;
}

// A turn that runs out is passed by the room: the panel's caption goes with the turn, and the raised cards
// stay raised for the next one.
TEST_F(CusTable, ATimedOutTurnTakesItsCaptionAway) {
    Open();
    Init({}, 0);
    Join(1);
    Deal("3d 3s 5d 6d 7d 8c 9d Tc Jd Qc Kd Ad 2s");
    Tell(protocol::Build<wire::Turn>("time"_f = 15000.0f, "seat"_f = 1, "id"_f = 0, "conId"_f = IdOf(1),
                                     "first round"_f = false, "leads"_f = false,
                                     "cards to beat"_f = QString(), QString()),
         0.5);
    std::vector<Cardrm*> pair;
    for (Cardrm* card : Game().layout->posTurn->CardList)
        if (card->Value().rank == rules::EnumCardRank::Three)
            pair.push_back(card);
    ASSERT_EQ(pair.size(), 2u);
    for (Cardrm* card : pair)
        Tap(card->Position() + engine::Vec(-0.1, 0));
    Advance(0.5);
    ASSERT_TRUE(Game().betController->HandRankShown());
    Tell(protocol::Build<wire::Move>("seat"_f = 1, "id"_f = 1, "conId"_f = IdOf(1), "move"_f = 1), 1.5);
    EXPECT_FALSE(Game().betController->HandRankShown());
}

// A turn ticks with the table's own clip, and only while the seat's time runs.
TEST_F(CusTable, ATurnTicksWithItsOwnClip) {
    Open();
    Init({}, 13);
    Tell(protocol::Build<wire::Turn>("time"_f = 15000.f, "seat"_f = 2, "id"_f = 2, "conId"_f = IdOf(2),
                                     "first round"_f = false, "leads"_f = false,
                                     "cards to beat"_f = Text("4h"), QString()),
         1);
    EXPECT_EQ(sound.looping, QStringList{"tick2"});
    Tell(protocol::Build<wire::Move>("seat"_f = 2, "id"_f = 2, "conId"_f = IdOf(2), "move"_f = 1));
    EXPECT_TRUE(sound.looping.isEmpty());
}

// The latest play is named on its pile; a kind that repeats keeps its name, and only the larger kinds say it
// again.
TEST_F(CusTable, EachPlayIsNamedOnTheTableOnceItsKindChanges) {
    Open();
    Init({}, 13);
    struct Step {
        int sit;
        const char* cards; // none: the table is cleared
        const char* shown;
        QStringList voices; // the kind's voice and "success", in the order they play
    };
    const Step steps[] = {
        {2, "4h", "SINGLE", {"dsin", "success"}},
        {3, "5h", "SINGLE", {}},
        {2, "6h 6s", "PAIR", {"dpai", "success"}},
        {3, "7h 7s", "PAIR", {}},
        {2, "8h 8s 8c", "THREEOFKIND", {"dtok", "success"}},
        {3, "9h 9s 9c", "THREEOFKIND", {"dtok"}},
        {2, "3c 4c 5d 6c 7c", "STRAIGHT", {"dstr", "success"}},
        {0, nullptr, "", {}},
        {3, "Th", "SINGLE", {"dsin", "success"}},
    };
    for (const Step& step : steps) {
        sound.played.clear();
        if (step.cards)
            Tell(protocol::Build<wire::Move>("seat"_f = step.sit, "id"_f = step.sit,
                                             "conId"_f = IdOf(step.sit), "move"_f = 2,
                                             "cards"_f = Text(step.cards)),
                 1);
        else
            Tell(protocol::Build<wire::Cleared>(), 1);
        QStringList voices;
        for (const QString& played : sound.played)
            if (played.startsWith('d') || played == "success")
                voices << played;
        EXPECT_EQ(TextOf("handRankText"), step.shown) << step.cards;
        EXPECT_EQ(voices, step.voices) << step.cards;
    }
}

// A closing or a wait for players that the room repeats leaves what lies on the table, also after a reset in
// between.
// The shuffle takes the own fan up first, and every other row in the frame after it.
TEST_F(CusTable, TheShuffleTakesTheFanThenEveryOtherRowAFrameLater) {
    Open();
    Join(1);
    Init({}, 0);
    Deal("3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad 2d");
    ASSERT_GT(OnSeats(), 0);
    ASSERT_FALSE(Game().layout->posTurn->Empty());
    Game().room->HandleMessage(protocol::Build<wire::NewRound>("new round"_f = true));
    ASSERT_TRUE(AdvanceUntil([] { return Game().layout->posTurn->Empty(); }, 1));
    EXPECT_GT(OnSeats(), 0);
    Frames(1);
    EXPECT_EQ(OnSeats(), 0);
}

TEST_F(CusTable, ARepeatedClosingOrWaitDoesNothing) {
    for (const char* type : {"cls", "wpl"}) {
        Open();
        Tell(Message(type), 1);
        Init({}, 0);
        ASSERT_GT(Game().layout->Seat(2).posChip->Count(), 0) << type;
        Tell(Message(type), 1);
        EXPECT_GT(Game().layout->Seat(2).posChip->Count(), 0) << type;
        Tell(protocol::Build<wire::NewRound>("new round"_f = false), 1);
        Init({}, 0);
        Tell(Message(type), 1);
        EXPECT_GT(Game().layout->Seat(2).posChip->Count(), 0) << type;
    }
}

// At the reveal the dealer chip goes home while the losers' hands open in two rows; the upper seats' rows
// must leave it in sight.
TEST_F(CusTable, TheDealerChipAtHomeStaysClearOfTheOpenedHands) {
    Open();
    Init({}, 13);
    Join(1);
    Deal("3d 3s 5d 6d 7d 8c 9d Tc Jd Qc Kd Ad 2s");
    Message opened = protocol::Begin<wire::Opened>(
        "seat"_f = 1, "id"_f = 1, "conId"_f = IdOf(1), "twos"_f = QString(), "stake for a card"_f = 10'000.0,
        "stake for a two"_f = 100'000.0, "winner's price of a two"_f = 100'000.0);
    for (const int sit : {2, 3})
        protocol::AddRecord<wire::Opened>(opened, "seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit),
                                          "cards"_f = Text("2c 2h 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc"));
    Tell(opened, 6);
    const QQuickItem& chip = dynamic_cast<const engine::SpriteNode&>(Game().layout->ChipDealer().node).Item();
    const QRectF chipRect = chip.mapRectToScene(chip.boundingRect());
    for (const int sit : {2, 3}) {
        const PosCardRm& open = *Game().layout->Seat(sit).posOpen;
        ASSERT_EQ(open.Count(), 13) << sit;
        for (const Cardrm* card : open.CardList) {
            const QQuickItem& item = dynamic_cast<const engine::SpriteNode&>(card->node).Item();
            EXPECT_FALSE(chipRect.intersects(item.mapRectToScene(item.boundingRect())))
                << sit << " " << int(card->Value().rank);
        }
    }
}

// A toast rests where it hides neither the room's line, nor the dealer's words, nor the play to beat, in
// either language.
TEST_F(CusTable, AToastLeavesTheRoomLineTheDealerAndThePlayToBeatInSight) {
    const auto scene = [this](const QString& id) {
        const QQuickItem* item = FindId(id);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    for (const app::EnumLanguange language : {app::EnumLanguange::en, app::EnumLanguange::id}) {
        ASSERT_TRUE(SingletonLanguange::InitLanguage(language));
        Open();
        Init(Text("4h 4d"), 13);
        Tell(protocol::Build<wire::Move>("seat"_f = 2, "id"_f = 2, "conId"_f = IdOf(2), "move"_f = 1), 0.2);
        PopupManager::EPopupToast().Show({}, "Your bet was not taken, and its chips are back in your hand.");
        Advance(0.3);
        ASSERT_TRUE(FindId("toastMessage"));
        ASSERT_TRUE(FindId("infoText"));
        const QQuickItem& message = *FindId("toastMessage");
        const QRectF toast(scene("toastMessage").center() -
                               QPointF(message.property("contentWidth").toReal() / 2 + 32,
                                       message.property("contentHeight").toReal() / 2 + 16),
                           QSizeF(message.property("contentWidth").toReal() + 64,
                                  message.property("contentHeight").toReal() + 32));
        const QQuickItem& line = *FindId("infoText");
        const QRectF lineRect = scene("infoText");
        const qreal lineWidth = line.property("contentWidth").toReal();
        const std::string name = core::EnumName(language).toStdString();
        EXPECT_FALSE(toast.intersects(QRectF(lineRect.center().x() - lineWidth / 2, lineRect.top(), lineWidth,
                                             line.property("contentHeight").toReal())))
            << name;
        // The words, and the bubble around them.
        const std::vector<QQuickItem*> shown = VisibleItems();
        const auto words = std::ranges::find_if(shown, [](const QQuickItem* item) {
            return item->property("text").toString().startsWith("Player 2 PASS");
        });
        ASSERT_NE(words, shown.end()) << name;
        const QRectF bubble = (*words)->mapRectToScene((*words)->boundingRect()).adjusted(-25, -9, 15, 13);
        EXPECT_FALSE(toast.intersects(bubble)) << name;
        ASSERT_EQ(Game().layout->posTableCards[1]->Count(), 2);
        for (const Cardrm* card : Game().layout->posTableCards[1]->CardList) {
            const QQuickItem& item = dynamic_cast<const engine::SpriteNode&>(card->node).Item();
            EXPECT_FALSE(toast.intersects(item.mapRectToScene(item.boundingRect()))) << name;
        }
    }
}
