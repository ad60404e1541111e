// What the three bet panels write on their controls.

#include "app/util/Util.h"
#include "backend/PIO.h"
#include "table/objects/betting/PanelBet.h"

namespace table {

namespace {

QString OneLine(const QString& word, double amount) {
    return word + " $" + Util::FormatChip(amount);
}

} // namespace

bool PanelBetClassic::SuitsBuild() const {
    return backend::PIO::isMobile;
}

void PanelBetClassic::WriteTurn() {
    // This layout keeps a forbidden call in sight, greyed, so it then shows the word without an
    // amount.
    buttonCall->SetText(offer.canCall ? OneLine("CALL", offer.callValue) : "CALL");
    // Matches the slider's reset to the bottom: 200 to call and a minimum of 100 read as 300. The
    // zero below must come after it, because WriteRaise fills the same label.
    WriteRaise(offer.callValue + offer.minRaise, false);
    if (!offer.canRaise)
        raiseValueText->SetText("$0");
}

void PanelBetClassic::WriteRaise(double amount, bool allIn) {
    const QString word = allIn ? "ALL IN" : "RAISE";
    buttonRaise->SetText(word);
    raiseValueText->SetText(word + " $" + Util::FormatNumber(amount));
}

QString PanelBetSimple::GetLabel(const QString& label, double value) const {
    return label + "\n" + Util::FormatChip(value);
}

// The captions go through the virtual GetLabel, which is how the web panel gets one line where
// this one puts the amount under the word.
void PanelBetSimple::WriteTurn() {
    buttonCall->SetText(GetLabel("CALL", offer.callValue));
    buttonRaise->SetText(GetLabel("RAISE", offer.callValue + offer.minRaise));
    buttonAllIn->SetText(GetLabel("ALLIN", offer.inHand));
}

void PanelBetSimple::WriteRaise(double amount, bool allIn) {
    buttonRaise->SetText(OneLine(allIn ? "ALLIN" : "RAISE", amount));
    buttonAllIn2->SetText(OneLine(" ALLIN", offer.inHand));
    // The second all-in button appears only while the slider is at the top, and goes again when it
    // moves back.
    buttonAllIn2->SetActive(allIn);
}

bool PanelBetWeb::SuitsBuild() const {
    return backend::PIO::isWeb;
}

QString PanelBetWeb::GetLabel(const QString& label, double value) const {
    return OneLine(label, value);
}

void PanelBetWeb::WriteRaise(double amount, bool allIn) {
    PanelBetSimple::WriteRaise(amount, allIn);
    // Has to follow the base call, which would show this button at the top of the slider.
    buttonAllIn2->SetActive(false);
}

} // namespace table
