/*
 * Builds a list of messages once, when the component starts, and then alternates the logo with the
 * next message in an endless routine. The logo stands for 10 seconds and a message for 20,
 * followed by a fade of about 2.
 */
#include "lobby/menu/FooterMessage.h"

#include "app/config/App.h"
#include "app/ui/effects/Motions.h"
#include "app/ui/popups/Popup.h"

namespace lobby {

QStringList FooterMessage::Messages() {
    QStringList list;
    const int hour = core::UtcNow().time().hour();
    // The start hour counts and the end hour does not, both in UTC: an event from 10 to 12 is
    // announced at 11:59 but not at 12:00.
    for (const AppEvent& event : App::Config().Events())
        if (event.enable && event.start <= hour && hour < event.end)
            list << Format("EVENT {0} GAME {1} SUDAH DIMULAI, AYO MAIN SEKARANG", event.name.toUpper(),
                           event.game.toUpper());
    return list << SingletonLanguange::Greeting() + ", selamat datang dan selamat bermain"
                << "Permainan baru Lempar Dadu sudah release"
                << "Bergabung VIP Member anda akan mendapat bonus login dan exp lebih besar"
                << "Sekarang anda dapat saling mengirim chips antar pemain"
                << "Nantikan permainan terbaru lainnnya yang akan di release";
}

// The list is taken by value, because the routine goes on using it after the caller's temporary is
// gone. It must not be empty, as its size is the divisor that wraps the index; the fixed lines in
// Messages see to that.
Routine FooterMessage::ShowMessages(QStringList list) {
    constexpr double logoSeconds = 10;
    constexpr double messageSeconds = 20;
    constexpr double fadeSeconds = 2;
    constexpr int fadeSteps = int(fadeSeconds * SparkRotate::StepsPerSecond);
    for (qsizetype state = 0;; state = (state + 1) % list.size()) {
        co_await Seconds(logoSeconds);
        logo->SetActive(false);
        info->SetText(list[state]);
        // The previous fade ended at alpha 0, so without this the second message would be
        // invisible.
        info->node.SetAlpha(1);
        info->SetActive(true);
        co_await Seconds(messageSeconds);
        // In the steps that the sparks draw anyway.
        for (int step = 1; step <= fadeSteps; ++step) {
            co_await ToNextAmbientStep();
            info->node.SetAlpha(1 - float(step) / fadeSteps);
        }
        info->SetActive(false);
        logo->SetActive(true);
    }
}

} // namespace lobby
