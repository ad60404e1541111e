#pragma once

// The QiuQiu table with no room behind it: a test plays the room's part, message by message.

#include "games/qiuqiu/QiuQiuController.h"
#include "platform/device/Settings.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"

struct QiuQiuScript : UiTest {
    using Message = protocol::Message;

    static games::QiuQiuController& Game() { return *games::QiuQiuController::Instance; }
    static table::Player& Seat(int sit) { return Game().seats->Seat(sit); }
    QString IdOf(int sit) const { return sit == ownSit ? "gp1" : "AI" + QString::number(sit); }

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0) {
        QLocale::setDefault(QLocale(QLocale::English));
        app::User& user = app::User::Create(app::EnumLoginType::gp, "1", "Sari");
        user.chips = user.golds = 1'000'000;
        user.avatarIdx = 12;
        backend::PIO::currentRoom = std::make_shared<app::Room>(app::Room{.roomid = "104",
                                                                          .game = "QiuQiu",
                                                                          .status = core::EnumName(status),
                                                                          .region = "Macau",
                                                                          .level = level,
                                                                          .max = 7,
                                                                          .buyqiuqiu = 10'000,
                                                                          .buyqiuqiup = 100});
        const QString scene = status == app::EnumRoomStatus::Premium ? "SceneQiuQiuPremium" : "SceneQiuQiu";
        engine::SceneManager().Register<games::QiuQiuController>(scene);
        engine::SceneManager().Load(scene);
        Frames(2);
    }

    void Tell(const Message& message, double thenSeconds = 0.05) {
        Game().room->HandleMessage(message);
        Advance(thenSeconds);
    }
    void Join(int sit, double inHand = 10'000, const QString& name = "Budi") {
        Tell(Message("joi", sit, IdOf(sit), name, "", inHand, false, sit % 2, sit, false,
                     sit == ownSit ? 12 : 9 * sit));
    }
    void Blinds(const std::vector<int>& sits, double inHand = 9'900, double blind = 100) {
        Message blinds("bli");
        for (const int sit : sits)
            blinds.Add(sit, IdOf(sit), inHand, blind);
        Tell(blinds, 0.6);
    }
    // One tile to each seat for each of the player's faces.
    void Deal(const std::vector<int>& sits, const std::vector<int>& ownFaces) {
        Message deal("add");
        for (const int face : ownFaces)
            for (const int sit : sits)
                deal.Add(0, IdOf(sit), sit, sit == ownSit ? face : -1, 0);
        Tell(deal, 0.2 * deal.Count() / 5 + 2.4);
    }
    void Turn(int sit, double toCall, double inHand = 9'900, double minRaise = 500) {
        Tell(Message("bet", sit, IdOf(sit), inHand, 0.0, toCall, minRaise, 0.0, toCall == 0, toCall > 0, true,
                     true, 15000.f));
    }

    int ownSit = 2;
    FakeTable table;
};
